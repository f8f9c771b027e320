/*
 * Tracks how far one diagnosis command has come. The step is -1 while idle, becomes 0 at the start
 * and rises by one per further step, while results and messages gather beside it. Stopping resets
 * only the step, so both can still be read afterwards; the next start clears them.
 */
#include "DiagFramework/DiagCommand.h"

namespace DiagFramework {

namespace {
const unsigned int kCommandFail = 0x80000000u;
const int kLastStep = 3;
}  // namespace

DiagCommand::DiagCommand(const DIAG_COMMAND_INFO* row) : m_row(row), m_step(-1), m_result(DIAG_RESULT_PASS) {}

unsigned int DiagCommand::startSequence()
{
    m_step = 0;
    m_result = DIAG_RESULT_PASS;
    m_message.clear();
    return 0;
}

unsigned int DiagCommand::stopSequence()
{
    m_step = -1;
    return 0;
}

unsigned int DiagCommand::reset()
{
    return stopSequence();
}

unsigned int DiagCommand::proceedSequence()
{
    if (m_step > kLastStep) {
        return kCommandFail;
    }
    ++m_step;
    return 0;
}

unsigned int DiagCommand::setSequenceResult(DiagResult result, const char* message)
{
    if (m_step > kLastStep) {
        return kCommandFail;
    }
    // A later pass does not undo an earlier failure; only a new start does.
    if (result != DIAG_RESULT_PASS) {
        m_result = DIAG_RESULT_FAIL;
    }
    if (message != nullptr) {
        if (!m_message.empty()) {
            m_message += ' ';
        }
        m_message += message;
    }
    return 0;
}

bool DiagCommand::isLastSequence() const
{
    // With the threads "A", "B" and "", step 1 is the last, because slot 2 is empty.
    const int next = m_step + 1;
    return !(next >= 0 && next <= kLastStep && destThreadId(next) != nullptr && destThreadId(next)[0] != '\0');
}

const char* DiagCommand::destThreadId(int step) const
{
    const int which = step == -1 ? m_step : step;
    if (m_row == nullptr || which < 0 || which > kLastStep) {
        return nullptr;
    }
    return m_row->destThreadName[which];
}

}  // namespace DiagFramework
