// Makes private parameter fields whose one root has the structure of a
// template field's first root (shared node tree, tags and string pool) and
// starts with a copy of its values. The template is an existing field
// (template mode) or one loaded on first use from a descriptor file or text
// (descriptor mode), kept while an instance lives. A descriptor-mode factory
// reads its descriptor at every load, but a text that this process built
// before is not parsed again: the built template is handed back to the
// process when its factory lets it go, and taken again for the same text.
// One factory serves every thread (the product's are statics): each
// instance stays with the thread that uses it, the factory takes turns.
#ifndef MMSFUNC_MMSF_FIELDFACTORY_H
#define MMSFUNC_MMSF_FIELDFACTORY_H

#include <mutex>
#include <string>

namespace MMS {
class IField;
class IEventFlagTrigger;
} // namespace MMS

namespace MMSFUNC {

class FieldFactory {
public:
    typedef std::string (*FolderFunction)(const char* fileName);

    // Template mode; the caller keeps the field alive longer than the
    // factory and its instances.
    explicit FieldFactory(MMS::IField* templateField);
    // Descriptor mode from a file; the folder is the function's answer, or
    // the process-wide default's (the product's descriptor folder) without
    // one. Texts are not copied.
    FieldFactory(const char* descName, const char* fileName, FolderFunction folder);
    // Descriptor mode from text; a size of 0 means the text's length plus one.
    FieldFactory(const char* descName, const char* text, unsigned int size);
    ~FieldFactory();

    // A new ready field (no lock object) whose root `rootName` joins the
    // template's first root. Without `share` the root has plug-in slots of
    // its own (made and freed with it); with it, the template's. Null on
    // failure.
    MMS::IField* createInstance(const char* rootName, MMS::IEventFlagTrigger* trigger, bool share);
    // 0, or 0x80000000 for a null field or (descriptor mode) no live instance.
    unsigned int destroyInstance(MMS::IField*& field);
    // Copies a template root's values (null: its first root) into a root of
    // the target (null: its first root); 0 or 0x80000000.
    unsigned int copyDefPrm(MMS::IField* target, const char* targetRoot, const char* templateRoot) const;

    // The folder of factories made without a folder function; the product
    // information installs its own, so this library need not know it.
    static void setDefaultFolderFunction(FolderFunction folder);
    static FolderFunction defaultFolderFunction();

private:
    FieldFactory(const FieldFactory&) = delete;
    FieldFactory& operator=(const FieldFactory&) = delete;

    bool isDescriptorMode() const { return m_FileName != nullptr || m_Text != nullptr; }
    bool loadTemplate();
    // Hands a loaded template back to the process (none alive may use it).
    void dropTemplate();

    // Guards the template, its key and the count: a thread may load or drop
    // the template while another makes an instance from it.
    mutable std::mutex m_Lock;
    MMS::IField* m_Template;
    const char* m_DescName;
    const char* m_FileName;
    FolderFunction m_FolderFunction;
    const char* m_Text;
    unsigned int m_TextSize;
    unsigned int m_InstanceCount;
    // The descriptor name and text the loaded template was built from; empty
    // when it is not to be handed back.
    std::string m_TemplateKey;
};

} // namespace MMSFUNC

#endif
