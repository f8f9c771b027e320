/*
 * Keeps one mini LCD as a list of frame layers plus a list of regions that are each bound to a
 * layer. initialize() creates the base layer with id 0, makePopup() adds layers under other ids,
 * and makeRegion() needs the layer it names to exist already. The pop-up operations share
 * onPopup(), which finds the layer and reduces its answer to a few codes. run() drives a tick
 * through regions and layers and then flushes. deleteObjects() takes the LCD back to its base
 * layer alone.
 */
#include "miniLCD/MiniLcdFrameBuff.h"

#include "jlib/JHeap.h"
#include "miniLCD/BarRegion.h"
#include "miniLCD/BitmapRegion.h"
#include "miniLCD/MiniLcdLib.h"
#include "miniLCD/TextRegion.h"

namespace MINILCD {

// The region list is known only to this class, so it has to be emptied before the base class
// destructor runs.
MiniLcdFrameBuff::~MiniLcdFrameBuff()
{
    if (m_initialized) {
        (void)deleteObjects();
    }
}

unsigned int MiniLcdFrameBuff::initialize(unsigned short width, unsigned short height, unsigned char bpp,
                                          IFrameBuffCallback* callback)
{
    if (m_initialized) {
        return MINILCD_ERR_INITIALISED;
    }
    // Sizes come from packets too: an LCD larger than any panel display is refused.
    if (width > kMaxLcdSide || height > kMaxLcdSide) {
        return MINILCD_ERR_ARG;
    }
    // The qualified name is needed: initialize() is virtual, and a plain call would come straight
    // back to this method.
    if (CompositeFrameBuff::initialize(width, height, bpp, callback) != MINILCD_OK) {
        return MINILCD_ERR_NOTINIT;
    }
    (void)show();
    // The base layer has the full size of the LCD and id 0, which makePopup() refuses for pop-ups.
    VirtualFrameBuff* base = JLIB::JNew<VirtualFrameBuff>(JLIB::HeapId(0), "VirtualFrameBuff", 1);
    if (base == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    if (base->initialize(*this, 0, width, height) != MINILCD_OK) {
        (void)JLIB::JDelete(base);
        return MINILCD_ERR_BASELAYER;
    }
    (void)base->show();
    (void)addChild(*base);
    return MINILCD_OK;
}

unsigned int MiniLcdFrameBuff::makePopup(unsigned char popupId, unsigned short width, unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // A second layer with the same id would never be found again; a pop-up
    // larger than its LCD shows nothing more.
    if (popupId == 0 || !getFrameBuff(popupId).isNull() || width > getWidth() || height > getHeight()) {
        return MINILCD_ERR_ARG;
    }
    // The count includes the base layer, which is why the test below uses > and not >=. If the
    // limit were 4, four pop-ups would make 5 layers and the next would be refused, while three
    // make 4 and one more still fits.
    unsigned int layers = 0;
    for (FrameBuff* f = m_firstChild; f != nullptr; f = f->getNext()) {
        ++layers;
    }
    if (layers > kMaxPopups) {
        return MINILCD_ERR_ARG;
    }
    // Unlike the base layer, a new pop-up gets no show() call here; that is left to showPopup().
    VirtualFrameBuff* layer = JLIB::JNew<VirtualFrameBuff>(JLIB::HeapId(0), "VirtualFrameBuff", 1);
    if (layer == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    if (layer->initialize(*this, popupId, width, height) != MINILCD_OK) {
        (void)JLIB::JDelete(layer);
        return MINILCD_ERR_PARTIAL;
    }
    (void)addChild(*layer);
    return MINILCD_OK;
}

// Searches the child list, where id 0 finds the base layer. A miss gives the null object and not a
// null pointer, so callers test isNull().
FrameBuff& MiniLcdFrameBuff::getFrameBuff(int frameId)
{
    if (!m_initialized) {
        return gNullFrameBuff;
    }
    for (FrameBuff* f = m_firstChild; f != nullptr; f = f->getNext()) {
        if (f->getId() == frameId) {
            return *f;
        }
    }
    return gNullFrameBuff;
}

template <class Op>
unsigned int MiniLcdFrameBuff::onPopup(unsigned char popupId, Op op)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Refusing id 0 keeps the base layer from being moved, hidden or animated through the pop-up
    // calls.
    if (popupId == 0) {
        return MINILCD_ERR_ARG;
    }
    FrameBuff& layer = getFrameBuff(popupId);
    if (layer.isNull()) {
        return MINILCD_ERR_NOLAYER;
    }
    return op(static_cast<VirtualFrameBuff&>(layer)) == MINILCD_OK ? MINILCD_OK : MINILCD_ERR_NOTINIT;
}

unsigned int MiniLcdFrameBuff::movePopup(unsigned char popupId, short x, short y)
{
    return onPopup(popupId, [&](VirtualFrameBuff& l) { return l.move(x, y); });
}

unsigned int MiniLcdFrameBuff::showPopup(unsigned char popupId)
{
    return onPopup(popupId, [](VirtualFrameBuff& l) { return l.show(); });
}

unsigned int MiniLcdFrameBuff::hidePopup(unsigned char popupId)
{
    return onPopup(popupId, [](VirtualFrameBuff& l) { return l.hide(); });
}

unsigned int MiniLcdFrameBuff::animatePopup(unsigned char popupId, short x, short y, TimeLine::TIMELINE_TYPE type,
                                            unsigned short durationMs, unsigned char loopCount, bool reverse)
{
    return onPopup(popupId,
                   [&](VirtualFrameBuff& l) { return l.animate(x, y, type, durationMs, loopCount, reverse); });
}

unsigned int MiniLcdFrameBuff::makeRegion(unsigned char regionId, unsigned char frameId, REGIONTYPE type,
                                          unsigned char textLength, short x, short y, unsigned short width,
                                          unsigned short height)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    FrameBuff& frame = getFrameBuff(frameId);
    if (frame.isNull()) {
        return MINILCD_ERR_NOLAYER;
    }
    // A duplicate id would leave the newer region unreachable.
    if (!getRegion(regionId).isNull()) {
        return MINILCD_ERR_ARG;
    }
    unsigned int regions = 0;
    for (Region* r = m_firstRegion; r != nullptr; r = r->getNext()) {
        ++regions;
    }
    // The new region is not counted yet, so reaching the limit is already too many.
    if (regions >= kMaxRegions) {
        return MINILCD_ERR_ARG;
    }
    Region* region = nullptr;
    // Switching on the integer sends a value outside the enum to the default case, before anything
    // has been allocated.
    switch (static_cast<int>(type)) {
    case REGIONTYPE_TEXT: {
        TextRegion* text = JLIB::JNew<TextRegion>(JLIB::HeapId(0), "TextRegion", 1);
        // The sum is done in unsigned long, so a textLength of 255 asks for 256 instead of
        // wrapping to 0. A null text skips this block and is caught by the common check after the
        // switch.
        if (text != nullptr && text->makeBuffer(static_cast<unsigned long>(textLength) + 1) != MINILCD_OK) {
            (void)JLIB::JDelete(text);
            return MINILCD_ERR_ALLOC;
        }
        region = text;
        break;
    }
    case REGIONTYPE_BITMAP: region = JLIB::JNew<BitmapRegion>(JLIB::HeapId(0), "BitmapRegion", 1); break;
    case REGIONTYPE_BAR: region = JLIB::JNew<BarRegion>(JLIB::HeapId(0), "BarRegion", 1); break;
    default: return MINILCD_ERR_ARG;
    }
    if (region == nullptr) {
        return MINILCD_ERR_ALLOC;
    }
    // The region is not in the list yet, so deleting it is all the cleanup a refusal needs.
    if (region->initialize(frame, regionId, x, y, width, height) != MINILCD_OK) {
        (void)JLIB::JDelete(region);
        return MINILCD_ERR_ARG;
    }
    if (m_firstRegion == nullptr) {
        m_firstRegion = region;
    } else {
        // Appending at the tail keeps the list in creation order, which is the order run()
        // follows.
        Region* last = m_firstRegion;
        while (last->getNext() != nullptr) {
            last = last->getNext();
        }
        (void)last->addNext(*region);
    }
    return MINILCD_OK;
}

Region& MiniLcdFrameBuff::getRegion(unsigned char regionId)
{
    if (!m_initialized) {
        return gNullRegion;
    }
    for (Region* r = m_firstRegion; r != nullptr; r = r->getNext()) {
        if (r->getRegionId() == regionId) {
            return *r;
        }
    }
    return gNullRegion;
}

unsigned int MiniLcdFrameBuff::deleteObjects()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // Regions go first because each was set up on a layer that the second loop may delete. The
    // head moves on before the delete, so the list does not start at a freed region.
    while (m_firstRegion != nullptr) {
        Region* r = m_firstRegion;
        m_firstRegion = r->getNext();
        (void)JLIB::JDelete(r);
    }
    FrameBuff* f = m_firstChild;
    while (f != nullptr) {
        // Read before the delete, since f cannot be used afterwards.
        FrameBuff* next = f->getNext();
        if (f->getId() != 0) {
            // The head pointer is moved by hand when the first child goes. With layers 0, 1 and 2
            // in that order the head stays on layer 0, and 1 and 2 are deleted.
            if (f == m_firstChild) {
                m_firstChild = next;
            }
            (void)JLIB::JDelete(f);  // unlinks itself from its siblings
        }
        f = next;
    }
    (void)update();
    return MINILCD_OK;
}

// Stops are counted, so they nest: after two stops, one plain start leaves the LCD stopped and the
// second sets it running.
unsigned int MiniLcdFrameBuff::stopLCD()
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    ++m_stopCount;
    return MINILCD_OK;
}

unsigned int MiniLcdFrameBuff::startLCD(bool force)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    // A start without a matching stop lands here too, which keeps the count from going below zero.
    if (force || m_stopCount <= 0) {
        m_stopCount = 0;
    } else {
        --m_stopCount;
    }
    return MINILCD_OK;
}

// Regions run before the layers, and flush() comes last so that it follows all the changes of this
// tick.
unsigned int MiniLcdFrameBuff::run(unsigned int tick)
{
    if (!m_initialized) {
        return MINILCD_ERR_NOTINIT;
    }
    for (Region* r = m_firstRegion; r != nullptr; r = r->getNext()) {
        (void)r->run(tick);
    }
    for (FrameBuff* f = m_firstChild; f != nullptr; f = f->getNext()) {
        (void)f->run(tick);
    }
    (void)flush();
    return MINILCD_OK;
}

}  // namespace MINILCD
