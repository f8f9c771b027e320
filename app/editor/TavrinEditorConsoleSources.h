// The sources that the console's lower libraries ask for and the layers
// above them provide: effect parameter defaults, the first channels of the
// fader banks and the input ports of the knob tips. The editor's GUI root
// installs them before the threads build the parameter tree.
#ifndef APP_EDITOR_TAVRINEDITORCONSOLESOURCES_H
#define APP_EDITOR_TAVRINEDITORCONSOLESOURCES_H

namespace TAVRIN {

class TavrinEditorConsoleSources {
public:
    static void install();
    static void remove();
};

} // namespace TAVRIN

#endif
