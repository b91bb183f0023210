// libFuzzer target: any bytes given to the model loader must be rejected or
// loaded cleanly; a loaded model is then allocated and run once on zeros.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/nn/tflite_c.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (std::freopen("/dev/null", "w", stderr), true);  // the loader reports every rejection
    (void)quiet;
    TFL_Model* model = TFL_NewModel(data, size);
    if (!model) return 0;
    if (TFL_Interpreter* interpreter = TFL_NewInterpreter(model, nullptr)) {
        TFL_InterpreterInvoke(interpreter);
        TFL_DeleteInterpreter(interpreter);
    }
    TFL_DeleteModel(model);
    return 0;
}
