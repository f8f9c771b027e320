// The callback object of one descriptor load: Expat hands it the elements,
// it creates the root and adds every collection and parameter to the field.
#ifndef MMS_PARSER_XMLPARSER_PARSEHANDLER_H
#define MMS_PARSER_XMLPARSER_PARSEHANDLER_H

#include "MMS/Parser/XmlParser/XmlParser.h"
#include "jlib/JVariant.h"

namespace MMS {
namespace Parser {

class ParseHandler {
public:
    enum PARSE_STATE {
        STATE_BEFORE_FUNCTION = 0,
        STATE_IN_FUNCTION,
        STATE_IN_COLLECTIONS,
        STATE_IN_PARAMETER,
        STATE_IN_ATTRIBUTE,
        STATE_IGNORING
    };

    // Levels of open collections below the top collection.
    static const unsigned int kMaxDepth = 5;
    static const unsigned int kNameSize = 24;
    static const unsigned int kTextSize = 256;

    // The parameter being read.
    struct T_PRM_INFO {
        enum CATEGORY_PRM_ATTRIB {
            PRM_ATTRIB_MIN = 0,
            PRM_ATTRIB_MAX = 1,
            PRM_ATTRIB_DEF = 2,
            PRM_ATTRIB_STEP = 3,
            PRM_ATTRIB_NOMINAL = 4,
            PRM_ATTRIB_UNIT = 5,
            PRM_ATTRIB_SCALING = 6,
            PRM_ATTRIB_KIND = 7
        };

        CATEGORY_PRM_ATTRIB target;
        unsigned int readFlags;  // bit n: attribute n was read
        char text[kTextSize];
        unsigned int textLength;
        char name[kNameSize];
        unsigned int type;
        unsigned int arraySize;
        JVariant minimum;
        JVariant maximum;
        JVariant defaultValue;
        JVariant step;
        JVariant nominal;
        char unit[kNameSize];
        unsigned int scaling;
        unsigned int kind;
    };

    // Names are kept up to 23 characters (each bounded by its size).
    ParseHandler(IField* field, const char* descName, unsigned int descNameSize, const char* rootName,
                 unsigned int rootNameSize, BUILD_OPTION option);
    ~ParseHandler() {}

    ParseHandler(const ParseHandler&) = delete;
    ParseHandler& operator=(const ParseHandler&) = delete;

    // Expat callbacks.
    void startElement(const char* name, const char** attributes);
    void endElement(const char* name);
    void characters(const char* text, int length);

    unsigned int startDocument();
    // Runs the closing build step of the option; the load's own verdict on
    // the document follows: no `function` document element, or nodes left out.
    unsigned int endDocument();

    // The error that ends the load (0 when none).
    unsigned int getError() const { return m_ImportantError; }
    void setImportantError(unsigned int code);

    // Nodes left out so far (the load goes on past them).
    unsigned int getNodeErrorCount() const { return m_NodeErrors; }

    // Source line for the log lines; the loader sets it to its Expat parser.
    void setLocator(void* parser) { m_pLocator = parser; }

    void enterIgnoringState();
    void exitIgnoringState();
    void initPrmInfo();
    // Attribute element name to its category; 0x80000000 for another name.
    static unsigned int getTargetFromElmName(const char* name, T_PRM_INFO::CATEGORY_PRM_ATTRIB* target);

    const char* getRootName() const { return m_RootName; }
    PARSE_STATE getState() const { return m_State; }
    unsigned int getDepth() const { return m_Depth; }

private:
    void startFunction(const char** attributes);
    void startCollection(const char** attributes);
    void startParameter(const char** attributes);
    void endAttribute();
    void endParameter();
    unsigned int interpretAttribute();
    void nodeFailed(const char* kind, const char* name, unsigned int fieldResult, const char* reason);
    unsigned int currentLine() const;

    IField* m_pField;
    char m_DescName[kNameSize];
    char m_RootName[kNameSize];
    unsigned int m_NodeIndex[kMaxDepth];
    unsigned int m_Depth;
    PARSE_STATE m_State;
    PARSE_STATE m_SavedState;
    T_PRM_INFO m_Prm;
    unsigned int m_IgnoreNest;
    unsigned int m_ImportantError;
    BUILD_OPTION m_Option;
    bool m_FunctionSeen;
    unsigned int m_NodeErrors;
    void* m_pLocator;
};

}  // namespace Parser
}  // namespace MMS

#endif  // MMS_PARSER_XMLPARSER_PARSEHANDLER_H
