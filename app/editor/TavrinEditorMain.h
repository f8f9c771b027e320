// The whole editor program, in the library so that a harness can start it
// inside a process of its own.
#ifndef APP_EDITOR_TAVRINEDITORMAIN_H
#define APP_EDITOR_TAVRINEDITORMAIN_H

// Runs the editor to its end and returns the process's exit code (0).
int runEditor(int argc, char** argv);

#endif
