#pragma once

#include "frame/VXSeException.h"
#include "frame/VxToolExport.h"

// Hardware faults become exceptions. A synchronous fault of the process (a
// segmentation or bus fault, an illegal instruction, a floating-point or an
// integer division fault) reaches a signal handler that describes it as a
// fault record and throws a CVXSeException from the faulting point: on the
// thread that installed the translator through VXSeTranslator (with its code
// and the call chain), on any other thread through VXUnhandledSeTranslator
// (code 0, no call chain). Signals sent by another process are not faults:
// they keep their default action.
//
// The frames between the fault and the catch must allow unwinding from the
// faulting instruction: code with local objects that wants its faults caught
// is built with -fnon-call-exceptions.

// Builds the exception, fills its call chain and throws it.
[[noreturn]] VXTOOL_API void VXSeTranslator(unsigned code, EXCEPTION_POINTERS* info);
// Builds the exception with code 0 and no call chain and throws it.
[[noreturn]] VXTOOL_API long VXUnhandledSeTranslator(EXCEPTION_POINTERS* info);

namespace vx
{
// Installs the fault handlers for the process (once) and makes the calling
// thread the one whose faults go through VXSeTranslator.
VXTOOL_API void InstallSeTranslator();
// The fault code of a signal and its detail code; 0 when it is no fault.
VXTOOL_API unsigned SeCodeOfSignal(int signalNumber, int signalCode);
}
