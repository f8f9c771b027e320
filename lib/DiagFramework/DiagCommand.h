// One diagnosis command under way: its table row, the step it is at and
// the result and messages its steps reported so far.
#ifndef DIAGFRAMEWORK_DIAGCOMMAND_H
#define DIAGFRAMEWORK_DIAGCOMMAND_H

#include <string>

#include "TavrinCore/DiagAccessor.h"

namespace DiagFramework {

class DiagCommand {
public:
    explicit DiagCommand(const DIAG_COMMAND_INFO* row = nullptr);

    unsigned int startSequence();
    unsigned int stopSequence();
    unsigned int reset();
    unsigned int proceedSequence();
    unsigned int setSequenceResult(DiagResult result, const char* message);
    // Ends the command as not processed (an abort).
    void setNotProcessed() { m_result = DIAG_RESULT_NOT_PROCESSED; }

    bool isExecuting() const { return m_step >= 0; }
    bool isLastSequence() const;
    // The thread of a step (-1: the current one); null outside 0 to 3.
    const char* destThreadId(int step = -1) const;
    const char* commandName() const { return m_row != nullptr ? m_row->commandName : nullptr; }
    int commandId() const { return m_row != nullptr ? m_row->commandId : 0; }
    int category() const { return m_row != nullptr ? m_row->category : 0; }
    const DIAG_COMMAND_INFO* row() const { return m_row; }
    int sequenceNo() const { return m_step; }
    DiagResult diagResult() const { return m_result; }
    const std::string& messageStr() const { return m_message; }

private:
    const DIAG_COMMAND_INFO* m_row;
    int m_step;
    DiagResult m_result;
    std::string m_message;
};

}  // namespace DiagFramework

#endif
