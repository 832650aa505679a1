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
// The handler runs on an alternate signal stack of the installing thread, so
// a stack overflow (endless recursion) is reported like any other fault. The
// exception object comes from a reserve made in advance (the heap may be in
// the middle of a change when the fault hits); only the runtime's small throw
// record is taken from its own allocator, which keeps an emergency reserve.
//
// Unwinding from a fault: a frame that calls the faulting code is left as by
// any exception. The frame in which the faulting instruction itself lies is
// left cleanly only when it was compiled with -fnon-call-exceptions, because
// only then does the compiler treat a memory access as a point that may
// throw; otherwise a fault in a frame with local objects (a CString, a lock)
// ends the process instead of being reported. The library (vxhost, vxtool)
// is built with -fnon-call-exceptions. An application builds with it the
// code whose own faults it wants reported, for example:
//     target_compile_options(myapp PRIVATE -fnon-call-exceptions)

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
