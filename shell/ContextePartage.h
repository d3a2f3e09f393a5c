#pragma once

// The OpenGL context that the web views share with the windows. Qt WebEngine makes it as
// the application starts, which loads the system's whole GL stack (50 to 60 MB of memory)
// though most sessions never show a web view. The program reserves it before the
// application exists, and the first view or video output that needs it makes it.

// Before the QApplication is made: the shared context is reserved, not made.
void ReserverContextePartage();

// Before the first web view or video output: makes the reserved context. Nothing when it
// is made already (or when Qt WebEngine made it at the start, as in a program that did not
// reserve it). False when the system gives no OpenGL: the views then draw without it.
bool CreerContextePartage();

// True when the shared context (made if need be) draws through a software rasteriser, as
// Mesa's llvmpipe does on a machine without a GL driver, in a virtual machine or a remote
// desktop, or when there is no OpenGL at all.
bool ContextePartageLogiciel();
