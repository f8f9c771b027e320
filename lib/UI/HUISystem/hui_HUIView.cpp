/*
 * Takes a view through opening, refreshing and closing, and lets a ViewHolder create and delete it
 * as needed. Each stage calls an overridable event method, and a failure there calls viewAssert()
 * and ends the sequence with ERR_FATAL. A holder needs its parent from initialize() before
 * getViewInstance() can make a view.
 */
#include "UI/HUISystem/hui_HUIView.h"

#include "jlib/jlib_log.h"

namespace HUISYSTEM {

namespace {

// Callers pass their own __LINE__, since one taken here would be the same for every failure.
void viewAssert(unsigned int line)
{
    jlib_cfg_dbgbrk("lib/UI/HUISystem/hui_HUIView", line);
}

}  // namespace

unsigned int ViewInfo::setViewMemory(const HUIString& name, const JVariant& value)
{
    m_Memory[name] = value;
    return RES_NONE;
}

HUIView::HUIView(ViewInfo& info, HUIObject* parent) : HUIObject(parent), m_Info(info)
{
    setShownFlag(false);
    if (parent != nullptr && parent->objectKind() != 3 && parent->objectKind() != 2) {
        viewAssert(__LINE__);
        (void)setParent(nullptr);
    }
}

unsigned int HUIView::openView(const HUIOptions& options)
{
    if (isFailure(eventOpen(options))) {
        viewAssert(__LINE__);
        return ERR_FATAL;
    }
    // Refreshing comes before show(), so the view appears with current content, and a failure up
    // to here skips show().
    if (isFailure(refreshView())) {
        viewAssert(__LINE__);
        return ERR_FATAL;
    }
    (void)show();
    if (isFailure(eventOpened())) {
        viewAssert(__LINE__);
        return ERR_FATAL;
    }
    return RES_NONE;
}

unsigned int HUIView::refreshView()
{
    (void)refreshAddress(true);
    if (isFailure(eventRefresh())) {
        viewAssert(__LINE__);
        return ERR_FATAL;
    }
    return RES_NONE;
}

unsigned int HUIView::closeView()
{
    // A failure here keeps the view from being hidden.
    if (isFailure(eventClose())) {
        viewAssert(__LINE__);
        return ERR_FATAL;
    }
    (void)hide();
    if (isFailure(eventClosed())) {
        viewAssert(__LINE__);
        return ERR_FATAL;
    }
    return RES_NONE;
}

ViewHolder::ViewHolder(const char* viewName, bool keepInstance)
    : m_pParent(nullptr), m_Info(viewName), m_KeepInstance(keepInstance), m_pView(nullptr)
{
}

ViewHolder::~ViewHolder()
{
    (void)destroy();
}

unsigned int ViewHolder::initialize(HUIObject& parent)
{
    m_pParent = &parent;
    return RES_NONE;
}

unsigned int ViewHolder::getViewInstance()
{
    if (m_pParent == nullptr) {
        return ERR_GENERAL;
    }
    if (m_pView != nullptr) {
        return RES_NONE;
    }
    m_pView = createInstance(m_pParent);
    return m_pView == nullptr ? ERR_GENERAL : RES_NONE;
}

unsigned int ViewHolder::openView(const HUIOptions& options)
{
    return m_pView == nullptr ? ERR_GENERAL : m_pView->openView(options);
}

unsigned int ViewHolder::refreshView()
{
    return m_pView == nullptr ? ERR_GENERAL : m_pView->refreshView();
}

unsigned int ViewHolder::notification(const HUIOptions& informations)
{
    return m_pView == nullptr ? ERR_GENERAL : m_pView->notification(informations);
}

unsigned int ViewHolder::closeView()
{
    if (m_pView == nullptr) {
        return ERR_GENERAL;
    }
    // The result is saved before destroy(), which runs even when closing failed. Values stored in
    // ViewInfo survive, as the holder keeps them.
    const unsigned int result = m_pView->closeView();
    if (!m_KeepInstance) {
        (void)destroy();
    }
    return result;
}

unsigned int ViewHolder::destroy()
{
    delete m_pView;
    // Null lets the next getViewInstance() create a new view and makes a repeated destroy()
    // harmless.
    m_pView = nullptr;
    return RES_NONE;
}

}  // namespace HUISYSTEM
