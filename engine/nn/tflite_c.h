#pragma once
// The C calls through which the game runs its TFLite model (the sketch
// classifier). Our own layer: the model file is read by engine/nn's reader
// and run on XNNPACK, float32 networks only. Errors are written to stderr
// with the prefix "tflite: " and reported by a null handle or TFL_ERROR.
// Every call accepts null handles and then fails (or does nothing).
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum TFL_Status { TFL_OK = 0, TFL_ERROR = 1 } TFL_Status;

typedef enum TFL_Type { TFL_NO_TYPE = 0, TFL_FLOAT32 = 1 } TFL_Type;

typedef struct TFL_Model TFL_Model;
typedef struct TFL_InterpreterOptions TFL_InterpreterOptions;
typedef struct TFL_Interpreter TFL_Interpreter;
typedef struct TFL_Tensor TFL_Tensor;

// Reads and checks a model file held in memory; null when it is not a model
// this layer can run. The bytes may be released once the call returns.
TFL_Model* TFL_NewModel(const void* model_data, size_t model_size);
void TFL_DeleteModel(TFL_Model* model);

// An interpreter for the model, with tensors allocated for the model's own
// input shapes. `options` must be null (the layer has none; it runs on the
// calling thread). The model may be deleted before the interpreter.
TFL_Interpreter* TFL_NewInterpreter(const TFL_Model* model, const TFL_InterpreterOptions* options);
void TFL_DeleteInterpreter(TFL_Interpreter* interpreter);

int32_t TFL_InterpreterGetInputTensorCount(const TFL_Interpreter* interpreter);
int32_t TFL_InterpreterGetOutputTensorCount(const TFL_Interpreter* interpreter);

// Input / output tensor `index`; valid as long as the interpreter. Null when out of range.
TFL_Tensor* TFL_InterpreterGetInputTensor(const TFL_Interpreter* interpreter, int32_t index);
const TFL_Tensor* TFL_InterpreterGetOutputTensor(const TFL_Interpreter* interpreter, int32_t index);

// Gives input `input_index` the shape input_dims[0 .. input_dims_size - 1];
// call TFL_InterpreterAllocateTensors before the next invoke.
TFL_Status TFL_InterpreterResizeInputTensor(TFL_Interpreter* interpreter, int32_t input_index, const int* input_dims,
                                            int32_t input_dims_size);

// Works out every shape from the inputs' and prepares the network to run.
TFL_Status TFL_InterpreterAllocateTensors(TFL_Interpreter* interpreter);

// Runs the network on the input tensors' contents.
TFL_Status TFL_InterpreterInvoke(TFL_Interpreter* interpreter);

TFL_Type TFL_TensorType(const TFL_Tensor* tensor);
int32_t TFL_TensorNumDims(const TFL_Tensor* tensor);
// Size of dimension `dim_index`, or 0 when out of range.
int32_t TFL_TensorDim(const TFL_Tensor* tensor, int32_t dim_index);
// Bytes the tensor's current shape holds (4 per float).
size_t TFL_TensorByteSize(const TFL_Tensor* tensor);
const char* TFL_TensorName(const TFL_Tensor* tensor);

// Copies exactly TFL_TensorByteSize bytes into / out of an allocated tensor;
// any other size, or a tensor not yet allocated, is TFL_ERROR.
TFL_Status TFL_TensorCopyFromBuffer(TFL_Tensor* tensor, const void* input_data, size_t input_data_size);
TFL_Status TFL_TensorCopyToBuffer(const TFL_Tensor* tensor, void* output_data, size_t output_data_size);

#ifdef __cplusplus
}
#endif
