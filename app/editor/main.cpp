// ZQ Editor. The process always returns 0.
#include "TavrinEditorMain.h"

int main(int argc, char** argv)
{
    return runEditor(argc, argv);
}
