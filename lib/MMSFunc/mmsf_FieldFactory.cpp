#include "MMSFunc/mmsf_FieldFactory.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <new>

#include "FileCache/FileAccessor.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

std::atomic<FieldFactory::FolderFunction> g_DefaultFolder{nullptr};

const char kTemplateRoot[] = "Template";
// A root whose defaults could not all be written is ready all the same; its
// values are copied from the template next.
const unsigned int kDefaultsNotWritten = 0x80000005u;

unsigned int textSize(const char* text)
{
    return text != nullptr ? static_cast<unsigned int>(std::strlen(text)) + 1 : 0;
}

// Templates built from descriptor texts, one spare for each name and text.
// Parsing a descriptor costs far more than joining a root to a built tree,
// and scene, library and project items are made one after another. A spare
// is taken by one factory at a time (fields without lock object stay with
// one thread); nothing writes into a template, so a spare is as new.
struct SpareTemplates {
    std::mutex lock;
    std::map<std::string, MMS::IField*> fields;
    bool closed = false;
};

SpareTemplates& spares()
{
    // Never destroyed itself: factories that are statics may give their
    // template back at any point of the process's end.
    static SpareTemplates* const all = new SpareTemplates;
    // At the end the spares go (no instance uses one); a template given back
    // after that is destroyed at once.
    static const struct Closer {
        ~Closer()
        {
            std::map<std::string, MMS::IField*> gone;
            {
                const std::lock_guard<std::mutex> guard(all->lock);
                all->closed = true;
                gone.swap(all->fields);
            }
            for (auto& entry : gone) {
                delete entry.second;
            }
        }
    } closer;
    return *all;
}

MMS::IField* takeSpare(const std::string& key)
{
    SpareTemplates& all = spares();
    const std::lock_guard<std::mutex> guard(all.lock);
    const auto it = all.fields.find(key);
    if (it == all.fields.end()) {
        return nullptr;
    }
    MMS::IField* field = it->second;
    all.fields.erase(it);
    return field;
}

void giveSpare(const std::string& key, MMS::IField* field)
{
    SpareTemplates& all = spares();
    {
        const std::lock_guard<std::mutex> guard(all.lock);
        if (!all.closed && all.fields.emplace(key, field).second) {
            return;
        }
    }
    delete field;
}

// The whole text of a descriptor file; false when it cannot be read.
bool readText(const std::string& path, std::string& text)
{
    FILECACHE::FileAccessor file;
    if (file.open(path.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        return false;
    }
    text.clear();
    char piece[4096];
    for (;;) {
        unsigned int count = 0;
        const unsigned int rc = file.read(piece, sizeof(piece), &count);
        text.append(piece, count);
        if (failed(rc)) {
            return false;
        }
        if (count < sizeof(piece)) {
            // The reader answers 1 at the end of the file.
            break;
        }
    }
    return true;
}

std::string templateKey(const char* descName, const std::string& text)
{
    std::string key = descName != nullptr ? descName : "";
    key.push_back('\0');
    key += text;
    return key;
}

} // namespace

FieldFactory::FieldFactory(MMS::IField* templateField)
    : m_Template(templateField),
      m_DescName(nullptr),
      m_FileName(nullptr),
      m_FolderFunction(nullptr),
      m_Text(nullptr),
      m_TextSize(0),
      m_InstanceCount(0)
{
}

FieldFactory::FieldFactory(const char* descName, const char* fileName, FolderFunction folder)
    : m_Template(nullptr),
      m_DescName(descName),
      m_FileName(fileName),
      m_FolderFunction(folder),
      m_Text(nullptr),
      m_TextSize(0),
      m_InstanceCount(0)
{
}

FieldFactory::FieldFactory(const char* descName, const char* text, unsigned int size)
    : m_Template(nullptr),
      m_DescName(descName),
      m_FileName(nullptr),
      m_FolderFunction(nullptr),
      m_Text(text),
      m_TextSize(size),
      m_InstanceCount(0)
{
    if (m_Text != nullptr && m_TextSize == 0) {
        m_TextSize = textSize(m_Text);
    }
}

FieldFactory::~FieldFactory()
{
    if (isDescriptorMode()) {
        if (m_InstanceCount != 0) {
            // Instances are to be destroyed before their factory.
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
        }
        dropTemplate();
    }
}

void FieldFactory::setDefaultFolderFunction(FolderFunction folder)
{
    g_DefaultFolder.store(folder);
}

FieldFactory::FolderFunction FieldFactory::defaultFolderFunction()
{
    return g_DefaultFolder.load();
}

void FieldFactory::dropTemplate()
{
    if (m_Template != nullptr && !m_TemplateKey.empty() && m_InstanceCount == 0) {
        giveSpare(m_TemplateKey, m_Template);
    } else {
        delete m_Template;
    }
    m_Template = nullptr;
    m_TemplateKey.clear();
}

bool FieldFactory::loadTemplate()
{
    // The descriptor is read at every load (a file gone or changed is seen),
    // and parsed only when this text was not built before.
    std::string folder;
    std::string text;
    bool readable = true;
    if (m_FileName != nullptr) {
        const FolderFunction function = m_FolderFunction != nullptr ? m_FolderFunction : g_DefaultFolder.load();
        folder = function != nullptr ? function(m_FileName) : std::string();
        readable = readText(folder + "/" + m_FileName, text);
    } else {
        text.assign(m_Text, ::strnlen(m_Text, m_TextSize));
    }
    std::string key = readable ? templateKey(m_DescName, text) : std::string();
    if (!key.empty()) {
        m_Template = takeSpare(key);
        if (m_Template != nullptr) {
            m_TemplateKey.swap(key);
            return true;
        }
    }
    m_Template = new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr);
    if (m_Template == nullptr) {
        return false;
    }
    unsigned int rc = 0;
    if (m_FileName != nullptr) {
        rc = MMS::XmlParser::Parse(m_Template, m_DescName, textSize(m_DescName), kTemplateRoot, sizeof(kTemplateRoot),
                                   folder.c_str(), static_cast<unsigned int>(folder.size()) + 1, m_FileName,
                                   textSize(m_FileName), MMS::BUILD_OPTION_FINISH);
    } else {
        rc = MMS::XmlParser::Parse(m_Template, m_DescName, textSize(m_DescName), kTemplateRoot, sizeof(kTemplateRoot),
                                   m_Text, m_TextSize, MMS::BUILD_OPTION_FINISH);
    }
    // A descriptor with nodes left out still gives a finished tree (the
    // loader logs each of them): instances are made from what was built.
    if (failed(rc) && rc != MMS::MMSP_E_INVALID) {
        dropTemplate();
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return false;
    }
    m_TemplateKey.swap(key);
    return true;
}

MMS::IField* FieldFactory::createInstance(const char* rootName, MMS::IEventFlagTrigger* trigger, bool share)
{
    const std::lock_guard<std::mutex> hold(m_Lock);
    if (isDescriptorMode()) {
        if (m_Template == nullptr && !loadTemplate()) {
            return nullptr;
        }
    } else if (m_Template == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return nullptr;
    }

    MMS::IField* instance = new (std::nothrow) MMS::Field(trigger, nullptr, nullptr, nullptr, nullptr);
    bool ok = instance != nullptr;
    MMS::sharedRootInfo info;
    std::memset(&info, 0, sizeof(info));
    if (ok) {
        ok = !failed(m_Template->shareRootFast(&info, nullptr, nullptr, nullptr, 0));
    }
    if (ok && !share) {
        // Without slots in the description the new root makes its own and
        // frees them (with their plug-ins) when it goes, so they live exactly
        // as long as the instance.
        info.pluginOption = nullptr;
    }
    if (ok) {
        ok = !failed(instance->startBuild());
    }
    if (ok) {
        ok = !failed(instance->jointRoot(rootName, info, 0));
    }
    if (ok) {
        const unsigned int rc = instance->finishBuild(1);
        ok = !failed(rc) || rc == kDefaultsNotWritten;
    }
    if (ok) {
        ok = !failed(m_Template->copyPrm(nullptr, instance, rootName, 0, 0));
    }
    if (!ok) {
        delete instance;
        // A loaded template lives only while an instance does.
        if (isDescriptorMode() && m_InstanceCount == 0) {
            dropTemplate();
        }
        return nullptr;
    }
    if (isDescriptorMode()) {
        ++m_InstanceCount;
    }
    return instance;
}

unsigned int FieldFactory::destroyInstance(MMS::IField*& field)
{
    if (field == nullptr) {
        return kFailure;
    }
    const std::lock_guard<std::mutex> hold(m_Lock);
    if (isDescriptorMode()) {
        if (m_InstanceCount == 0) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            return kFailure;
        }
        delete field;
        field = nullptr;
        if (--m_InstanceCount == 0) {
            dropTemplate();
        }
        return 0;
    }
    delete field;
    field = nullptr;
    return 0;
}

unsigned int FieldFactory::copyDefPrm(MMS::IField* target, const char* targetRoot, const char* templateRoot) const
{
    const std::lock_guard<std::mutex> hold(m_Lock);
    if (target == nullptr || m_Template == nullptr) {
        return kFailure;
    }
    return failed(m_Template->copyPrm(templateRoot, target, targetRoot, 0, 0)) ? kFailure : 0;
}

} // namespace MMSFUNC
