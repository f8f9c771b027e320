/*
 * Binds a widget to a model address: set() keeps the given name, lets the widget and its ancestors
 * rewrite it, and refreshCache() looks the result up in the local or the window's model. A binding
 * holds either a node's numeric address or a parameter's data object, with the widget registered
 * as observer and an expression chosen by kind. clearCache() undoes the registration and needs the
 * same widget, so a binding is cleared before it is dropped. Result codes with the top bit set
 * mean failure.
 */
#include "UI/GUIWidget/ParameterAddressCache.h"

#include <cstring>

#include <QVarLengthArray>

#include "Expression/IExpressionCollection.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "ModelFramework/TempModelData.h"
#include "UI/GUIWidget/PAWidget.h"
#include "jlib/jlib_log.h"

namespace UIWidgets {

namespace {

// An address as the model reads it (UTF-8, NUL-terminated). Addresses are
// ASCII and short: they are copied on the stack, as every binding of a page
// converts one when the page opens.
class AddressText {
public:
    void assign(const QChar* chars, int size)
    {
        // Checked first, then narrowed: two loops without exits, which the
        // compiler runs several characters at a time.
        const ushort* units = reinterpret_cast<const ushort*>(chars);
        // Units below 0x80 use only the low seven bits, so their OR stays below 0x80 too; a single
        // larger unit, such as 0xE9, lifts it over and sends the text through the UTF-8 branch.
        ushort seen = 0;
        for (int i = 0; i < size; ++i) {
            seen |= units[i];
        }
        if (seen >= 0x80) {
            const QByteArray utf8 = QString(chars, size).toUtf8();
            m_Text.resize(utf8.size() + 1);
            // The extra byte is the NUL that QByteArray keeps after its data.
            std::memcpy(m_Text.data(), utf8.constData(), size_t(utf8.size()) + 1);
            return;
        }
        m_Text.resize(size + 1);
        char* text = m_Text.data();
        for (int i = 0; i < size; ++i) {
            text[i] = char(units[i]);
        }
        text[size] = '\0';
    }
    const char* constData() const { return m_Text.constData(); }
    // Leaves out the NUL; meaningful only after assign().
    int size() const { return m_Text.size() - 1; }

private:
    QVarLengthArray<char, 256> m_Text;
};

struct Target {
    AddressText text;
    ModelFramework::IModelDataCollection* models = nullptr;
    // May stay null: a model without expressions still counts as found.
    Expression::IExpressionCollection* expressions = nullptr;
};

// "$name" resolves on the local model without the "$"; anything else on the
// window's model. False for an empty address or when there is no model.
bool chooseCollections(const PAWidget& widget, const QString& address, Target& out)
{
    if (address.isEmpty()) {
        return false;
    }
    if (address.startsWith(QLatin1Char('$'))) {
        out.text.assign(address.constData() + 1, address.size() - 1);
        out.models = widget.localModelDataCollection();
        out.expressions = widget.localExpressionCollection();
    } else {
        out.text.assign(address.constData(), address.size());
        out.models = widget.modelDataCollection();
        out.expressions = widget.expressionCollection();
    }
    return out.models != nullptr;
}

} // namespace

// Registrations name the widget and not this object, so a move only hands the pointers over. The
// source is emptied so that clearing it later cannot unregister or release a second time.
ParameterAddressCache::ParameterAddressCache(ParameterAddressCache&& other) noexcept
    : m_Parameter(std::move(other.m_Parameter)), m_Resolved(std::move(other.m_Resolved)),
      m_Collection(other.m_Collection), m_NumAddress(std::move(other.m_NumAddress)), m_ModelData(other.m_ModelData),
      m_Expression(other.m_Expression)
{
    other.m_Collection = nullptr;
    other.m_ModelData = nullptr;
    other.m_Expression = nullptr;
    other.m_NumAddress.clear();
}

// The target's former binding is overwritten without being unregistered or released, so it has to
// be cleared first.
ParameterAddressCache& ParameterAddressCache::operator=(ParameterAddressCache&& other) noexcept
{
    if (this != &other) {
        m_Parameter = std::move(other.m_Parameter);
        m_Resolved = std::move(other.m_Resolved);
        m_Collection = other.m_Collection;
        m_NumAddress = std::move(other.m_NumAddress);
        m_ModelData = other.m_ModelData;
        m_Expression = other.m_Expression;
        other.m_Collection = nullptr;
        other.m_ModelData = nullptr;
        other.m_Expression = nullptr;
        other.m_NumAddress.clear();
    }
    return *this;
}

unsigned ParameterAddressCache::evaluateParameterAddress(const PAWidget& widget, QString& address) const
{
    // Asks the widget itself, then its parents outwards, each time about the original widget; the
    // first to return true ends the search.
    for (const PAWidget* asked = &widget; asked; asked = asked->parentPAWidget()) {
        if (asked->evaluateParameterAddress(widget, address)) {
            break;
        }
    }
    return 0;
}

unsigned ParameterAddressCache::set(PAWidget& widget, const QString& name)
{
    m_Parameter = name;
    QString evaluated = name;
    (void)evaluateParameterAddress(widget, evaluated);
    // An unchanged address keeps its binding and its observer registration.
    if (evaluated == m_Resolved) {
        return 0;
    }
    // Runs for an empty address too: refreshCache() reports failure then, but only after it has
    // dropped the old binding.
    const unsigned rc = refreshCache(widget, evaluated);
    if (evaluated.isEmpty()) {
        // An empty name unbinds: the address bound before must not linger.
        m_Resolved.clear();
        return 0;
    }
    if (rc & 0x80000000u) {
        return 0x80000000u;
    }
    m_Resolved = evaluated;
    return 0;
}

// Evaluates the kept name anew, as the widget's ancestors may now answer differently, and rebinds
// only when the address has changed.
unsigned ParameterAddressCache::refresh(PAWidget& widget)
{
    QString evaluated = m_Parameter;
    (void)evaluateParameterAddress(widget, evaluated);
    if (evaluated == m_Resolved) {
        return 0;
    }
    const unsigned rc = refreshCache(widget, evaluated);
    m_Resolved = evaluated;
    return (rc & 0x80000000u) ? 0x80000000u : 0;
}

// Fails only for an empty address or a missing model. An address that leads to no data still
// returns 0, with a null data object and the expression looked up for kind 0.
unsigned ParameterAddressCache::refreshCache(PAWidget& widget, const QString& address)
{
    // Has to come before the members are overwritten, since unregistering needs the old collection
    // and address.
    clearCache(widget, true);
    Target target;
    if (!chooseCollections(widget, address, target)) {
        return 0x80000000u;
    }
    ModelFramework::IModelDataCollection* models = target.models;
    const AddressText& text = target.text;
    m_Collection = models;
    unsigned kind = 0;
    if (models->isNodeAddress(text.constData(), size_t(text.size()))) {
        const size_t words = models->numberAddressSize(nullptr);
        m_NumAddress.assign(words, 0);
        if (words != 0 &&
            !(models->stringToNumber(m_NumAddress.data(), words, text.constData(), size_t(text.size())) & 0x80000000u)) {
            (void)models->registerNodeObserver(widget, m_NumAddress.data(), words);
            kind = models->kindOf(m_NumAddress.data(), words);
        } else {
            // A filled m_NumAddress tells clearCache() that there is a node observer to
            // unregister, so it must not keep an address that was never registered.
            m_NumAddress.clear();
        }
    } else {
        ModelFramework::IModelData* data = nullptr;
        if (!(models->getModelData(data, text.constData(), size_t(text.size())) & 0x80000000u) && data) {
            // Held until clearCache() releases it.
            m_ModelData = data;
            kind = data->kind(nullptr);
            (void)data->registerObserver(widget);
        }
    }
    m_Expression = target.expressions ? target.expressions->get(kind) : nullptr;
    return 0;
}

void ParameterAddressCache::clearCache(PAWidget& widget, bool keepName)
{
    if (m_Collection && !m_NumAddress.empty()) {
        (void)m_Collection->unregisterNodeObserver(widget, m_NumAddress.data(), m_NumAddress.size());
    }
    // Unregister first: the object may be gone once it is released.
    if (m_ModelData) {
        (void)m_ModelData->unregisterObserver(widget);
        (void)m_ModelData->release();
    }
    if (!keepName) {
        m_Parameter.clear();
    }
    m_Collection = nullptr;
    m_NumAddress.clear();
    m_ModelData = nullptr;
    m_Expression = nullptr;
}

// Looks an address up once, without binding or observing it. On failure out is left alone; when no
// data is found, out is initialized with null and the result is still 0.
unsigned ParameterAddressCache::tempModelData(ModelFramework::TempModelData& out, const PAWidget& widget,
                                              const QString& address)
{
    Target target;
    if (!chooseCollections(widget, address, target)) {
        return 0x80000000u;
    }
    ModelFramework::IModelDataCollection* models = target.models;
    const AddressText& text = target.text;
    ModelFramework::IModelData* data = nullptr;
    if (models->isNodeAddress(text.constData(), size_t(text.size()))) {
        J_DBGBRK();
    } else if (models->getModelData(data, text.constData(), size_t(text.size())) & 0x80000000u) {
        data = nullptr;
    }
    (void)out.initialize(data);
    return 0;
}

} // namespace UIWidgets
