"""A small writer of TFLite model files (float32 graphs) on python3-flatbuffers.

Only what our CNNs need, written so that every reader accepts it: both
operator-code fields, an explicit softmax beta, constant data 16-byte aligned
after the empty buffer 0, identifier "TFL3", version 3.

    w = ModelWriter()
    x = w.tensor("input", [1, 64, 64, 1])
    f = w.constant("filter", weights)               # numpy float32 or int32
    y = w.tensor("conv", [1, 64, 64, 16])
    w.conv_2d(x, f, b, y, activation=RELU)
    data = w.finish(inputs=[x], outputs=[y])
"""
import flatbuffers
import numpy as np

# Operator codes, option-table union types, tensor types, padding and activations.
ADD, AVERAGE_POOL_2D, CONV_2D, DEPTHWISE_CONV_2D = 0, 1, 3, 4
FULLY_CONNECTED, MAX_POOL_2D, RELU, RELU6_OP, RESHAPE, SOFTMAX, MEAN = 9, 17, 19, 21, 22, 25, 40
OPT_CONV, OPT_DEPTHWISE, OPT_POOL, OPT_FC, OPT_SOFTMAX, OPT_ADD, OPT_RESHAPE, OPT_REDUCER = 1, 2, 5, 8, 9, 11, 17, 27
FLOAT32, INT32 = 0, 2
SAME, VALID = 0, 1
NONE, FUSED_RELU, FUSED_RELU6 = 0, 1, 3


class ModelWriter:
    def __init__(self, description="drawgame sketch model"):
        self.description = description
        self.tensors = []    # (name, shape, type, buffer index)
        self.buffers = [None]  # buffer 0: the empty sentinel
        self.operators = []  # (opcode index, inputs, outputs, options type, options writer)
        self.opcodes = []

    # Tensors ---------------------------------------------------------------
    def tensor(self, name, shape):
        """A float32 activation tensor; returns its index."""
        self.tensors.append((name, list(shape), FLOAT32, 0))
        return len(self.tensors) - 1

    def constant(self, name, array):
        """A constant tensor (float32 or int32 numpy data); returns its index."""
        array = np.ascontiguousarray(array)
        kind = INT32 if array.dtype.kind in "iu" else FLOAT32
        array = array.astype(np.int32 if kind == INT32 else np.float32)
        self.buffers.append(array.tobytes())
        self.tensors.append((name, list(array.shape), kind, len(self.buffers) - 1))
        return len(self.tensors) - 1

    # Operators ------------------------------------------------------------
    def _op(self, code, inputs, outputs, options_type=0, options=None):
        if code not in self.opcodes:
            self.opcodes.append(code)
        self.operators.append((self.opcodes.index(code), inputs, outputs, options_type, options))

    def conv_2d(self, x, filt, bias, y, stride=1, padding=SAME, activation=NONE):
        self._op(CONV_2D, [x, filt, bias], [y], OPT_CONV,
                 lambda b: _table(b, [(0, "int8", padding), (1, "int32", stride), (2, "int32", stride),
                                      (3, "int8", activation), (4, "int32", 1), (5, "int32", 1)]))

    def depthwise_conv_2d(self, x, filt, bias, y, multiplier=1, stride=1, padding=SAME, activation=NONE):
        self._op(DEPTHWISE_CONV_2D, [x, filt, bias], [y], OPT_DEPTHWISE,
                 lambda b: _table(b, [(0, "int8", padding), (1, "int32", stride), (2, "int32", stride),
                                      (3, "int32", multiplier), (4, "int8", activation), (5, "int32", 1),
                                      (6, "int32", 1)]))

    def pool_2d(self, kind, x, y, size=2, stride=2, padding=VALID, activation=NONE):
        """kind: MAX_POOL_2D or AVERAGE_POOL_2D."""
        self._op(kind, [x], [y], OPT_POOL,
                 lambda b: _table(b, [(0, "int8", padding), (1, "int32", stride), (2, "int32", stride),
                                      (3, "int32", size), (4, "int32", size), (5, "int8", activation)]))

    def fully_connected(self, x, weights, bias, y, activation=NONE):
        self._op(FULLY_CONNECTED, [x, weights, bias], [y], OPT_FC,
                 lambda b: _table(b, [(0, "int8", activation), (1, "int8", 0)]))

    def reshape(self, x, y, shape):
        """Reshape with the new shape both as options and as a constant second input."""
        shape_tensor = self.constant(self.tensors[y][0] + "/shape", np.array(shape, dtype=np.int32))
        self._op(RESHAPE, [x, shape_tensor], [y], OPT_RESHAPE,
                 lambda b: _table(b, [(0, "vector", _int_vector(b, shape))]))

    def softmax(self, x, y, beta=1.0):
        self._op(SOFTMAX, [x], [y], OPT_SOFTMAX, lambda b: _table(b, [(0, "float32", beta)]))

    def add(self, a, c, y, activation=NONE):
        self._op(ADD, [a, c], [y], OPT_ADD, lambda b: _table(b, [(0, "int8", activation)]))

    def relu(self, x, y, six=False):
        self._op(RELU6_OP if six else RELU, [x], [y])

    def mean(self, x, y, axes, keep_dims):
        axes_tensor = self.constant(self.tensors[y][0] + "/axes", np.array(axes, dtype=np.int32))
        self._op(MEAN, [x, axes_tensor], [y], OPT_REDUCER, lambda b: _table(b, [(0, "bool", keep_dims)]))

    # Serialisation ----------------------------------------------------------
    def finish(self, inputs, outputs):
        """The model file's bytes."""
        b = flatbuffers.Builder(1 << 20)
        buffers = [self._buffer(b, data) for data in self.buffers]
        tensors = [self._tensor(b, t) for t in self.tensors]
        operators = [self._operator(b, o) for o in self.operators]
        name = b.CreateString("main")
        subgraph = _table(b, [(0, "vector", _offset_vector(b, tensors)), (1, "vector", _int_vector(b, inputs)),
                              (2, "vector", _int_vector(b, outputs)), (3, "vector", _offset_vector(b, operators)),
                              (4, "offset", name)])
        codes = [_table(b, [(0, "int8", min(code, 127)), (2, "int32", 1), (3, "int32", code)]) for code in self.opcodes]
        description = b.CreateString(self.description)
        model = _table(b, [(0, "uint32", 3), (1, "vector", _offset_vector(b, codes)),
                           (2, "vector", _offset_vector(b, [subgraph])), (3, "offset", description),
                           (4, "vector", _offset_vector(b, buffers))])
        b.Finish(model, file_identifier=b"TFL3")
        return bytes(b.Output())

    @staticmethod
    def _buffer(b, data):
        if data is None:
            return _table(b, [])
        b.StartVector(1, len(data), 16)
        b.head -= len(data)
        b.Bytes[b.head:b.head + len(data)] = data
        vec = b.EndVector(len(data))
        return _table(b, [(0, "vector", vec)])

    @staticmethod
    def _tensor(b, t):
        name, shape, kind, buffer = t
        name_off, shape_off = b.CreateString(name), _int_vector(b, shape)
        return _table(b, [(0, "vector", shape_off), (1, "int8", kind), (2, "uint32", buffer), (3, "offset", name_off)])

    @staticmethod
    def _operator(b, o):
        opcode, inputs, outputs, options_type, options = o
        ins, outs = _int_vector(b, inputs), _int_vector(b, outputs)
        fields = [(0, "uint32", opcode), (1, "vector", ins), (2, "vector", outs)]
        if options is not None:
            fields += [(3, "uint8", options_type), (4, "offset", options(b))]
        return _table(b, fields)


def _int_vector(b, values):
    b.StartVector(4, len(values), 4)
    for v in reversed(values):
        b.PrependInt32(int(v))
    return b.EndVector(len(values))


def _offset_vector(b, offsets):
    b.StartVector(4, len(offsets), 4)
    for o in reversed(offsets):
        b.PrependUOffsetTRelative(o)
    return b.EndVector(len(offsets))


_SLOT_WRITERS = {
    "int8": "PrependInt8Slot", "uint8": "PrependUint8Slot", "int32": "PrependInt32Slot",
    "uint32": "PrependUint32Slot", "float32": "PrependFloat32Slot", "bool": "PrependBoolSlot",
}


def _table(b, fields):
    """A table from (slot, kind, value); scalars are always written, even at their default."""
    b.StartObject(1 + max((slot for slot, _, _ in fields), default=-1))
    for slot, kind, value in fields:
        if kind in ("vector", "offset"):
            b.PrependUOffsetTRelativeSlot(slot, value, 0)
        else:
            getattr(b, _SLOT_WRITERS[kind])(slot, value, None)
    return b.EndObject()
