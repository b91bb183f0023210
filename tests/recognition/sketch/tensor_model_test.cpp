// TensorModel: image to tensor, the catalogue's acceptance rules, every class
// reachable, and the failures that leave the game running without answers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/platform/data_paths.h"
#include "engine/render/texture.h"
#include "recognition/sketch/TensorModel.h"
#include "services/util/Logger.h"
#include "tests/engine/nn/model_builder.h"

namespace {

using Lumetta::Utilities::LogChannel;
using Lumetta::Utilities::Logger;

// Side of the square input image in pixels; the tensor holds 64 * 64 = 4096 values.
constexpr int N = 64;
const engine::Color32 BACKGROUND{0, 255, 255, 255};  // the default bgColor (0, 1, 1, 1)
const engine::Color32 INK{0, 0, 0, 255};

engine::Texture BlankImage() {
  engine::Texture image(N, N);
  image.Fill(BACKGROUND);
  return image;
}

// Output k = input value at tensor index k: ink at index k (0 against -1) makes class k the best.
std::vector<uint8_t> PixelPickerModel() {
  nn_test::ModelBuilder b;
  // One row of 4096 weights for each class, stored row after row, so the row of class k starts at
  // k * 4096.
  std::vector<float> weights(size_t(PredefinedCatalog::CLASS_COUNT) * N * N, 0.0f);
  // A single 1 in row k copies input k to output k. For class 7 it sits at 7 * 4096 + 7 = 28679.
  // This needs no more classes than there are pixels.
  for (int k = 0; k < PredefinedCatalog::CLASS_COUNT; ++k) weights[size_t(k) * N * N + k] = 1.0f;
  const int x = b.Tensor("image", {1, N, N, 1});
  const int y = b.Tensor("scores", {1, PredefinedCatalog::CLASS_COUNT});
  b.FullyConnected(x, b.Constant("w", {PredefinedCatalog::CLASS_COUNT, N * N}, std::move(weights)), -1, y);
  return b.Finish({x}, {y});
}

// The image whose only ink pixel lands at tensor index k.
engine::Texture ImageSelecting(int k) {
  engine::Texture image = BlankImage();
  // Tensor rows run from the top while y counts from the bottom, so the row is flipped. Index 339
  // is row 5, column 19, which is pixel (19, 58).
  image.SetPixel(k % N, N - 1 - k / N, INK);
  return image;
}

// Collects error-log lines while alive.
class ErrorLog {
 public:
  ErrorLog() {
    // The logger is shared by the whole process and the handler holds this object, so the id is
    // kept for the destructor to remove it. Lines written before construction are not collected.
    id_ = Logger::LineWritten().Add([this](LogChannel channel, const std::string& line, const engine::Object*) {
      if (channel == LogChannel::Error) lines_ += line + "\n";
    });
  }
  ~ErrorLog() { Logger::LineWritten().Remove(id_); }
  const std::string& Lines() const { return lines_; }

 private:
  uint64_t id_ = 0;
  std::string lines_;
};

// Records each answer the model reports, in order. The handler holds this object and stays on the
// model's event, so the model must not predict once its Answers is gone.
struct Answers {
  explicit Answers(TensorModel& model) {
    model.OnPredictionReponseEvent.Add([this](const std::string& word, bool correct) {
      list.push_back({word, correct});
    });
  }
  std::vector<std::pair<std::string, bool>> list;
};

TEST(ImageToTensor, RowsTopDownBackgroundMinusOneInkNegativeZero) {
  TensorModel model;
  engine::Texture image = BlankImage();
  image.SetPixel(3, 0, INK);                                                // bottom row
  image.SetPixel(0, N - 1, INK);                                            // top-left
  image.SetPixel(10, 20, {BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, 254});  // differs in alpha only
  const std::vector<float> tensor = model.ImageToTensor(image);
  ASSERT_EQ(tensor.size(), 4096u);
  // The same three pixels as tensor indices, with rows flipped: 63 * 64 + 3 = 4035, then 0, then
  // 43 * 64 + 10 = 2762.
  const size_t inkAt[] = {size_t(N - 1) * N + 3, 0, size_t(N - 1 - 20) * N + 10};
  for (size_t i = 0; i < tensor.size(); ++i) {
    const bool ink = std::find(std::begin(inkAt), std::end(inkAt), i) != std::end(inkAt);
    ASSERT_EQ(tensor[i], ink ? 0.0f : -1.0f) << "index " << i;
    // Zero and negative zero compare equal above, so the sign needs its own check.
    if (ink) {
      EXPECT_TRUE(std::signbit(tensor[i])) << "ink is a negative zero";
    }
  }
}

TEST(ImageToTensor, AllBackgroundIsMinusOneEverywhere) {
  TensorModel model;
  const std::vector<float> tensor = model.ImageToTensor(BlankImage());
  EXPECT_EQ(tensor, std::vector<float>(4096, -1.0f));
}

TEST(ImageToTensor, UsesTheScenesBackgroundColour) {
  TensorModel model;
  // Set to what a white one-channel image reads back as. The comparison therefore has to use the
  // colour as read from the texture, not the colour it was filled with.
  model.bgColor = {1.0f, 0.0f, 0.0f, 1.0f};
  engine::Texture image(N, N, engine::TextureFormat::R8);
  image.Fill({255, 255, 255, 255});  // reads back as (1, 0, 0, 1) in one channel
  EXPECT_EQ(model.ImageToTensor(image), std::vector<float>(4096, -1.0f));
}

// The word asked for, the class given the top score, and the expected verdict. The expected word
// is the target in its own spelling when accepted, otherwise the first name of the best entry.
struct JudgeCase {
  std::string target;
  int best;
  std::string word;
  bool correct;
};

// A target is accepted when its letters occur anywhere in the best entry, whatever their case.
// Apple passes at 221 because pineapple contains it, while car fails at 65, whose entry is just
// iphone.
TEST(Judge, AcceptsTargetsContainedInTheBestEntry) {
  const JudgeCase cases[] = {
      {"Apple", 7, "Apple", true},      // apple
      {"Apple", 15, "Apple", true},     // baseball lists apple
      {"Apple", 221, "Apple", true},    // pineapple contains the letters
      {"Apple", 0, "airplane", false},  // airplane
      {"bat", 16, "bat", true},         // baseball bat
      {"bat", 20, "bat", true},         // bathtub
      {"Cup of Coffee", 74, "Cup of Coffee", true},
      {"car", 65, "iphone", false},
      {"zigzag", 339, "zigzag", true},
  };
  TensorModel model;
  for (const JudgeCase& c : cases) {
    // With a single non-zero score the best class is certain, so only the text comparison decides
    // the result.
    std::vector<float> scores(PredefinedCatalog::CLASS_COUNT, 0.0f);
    scores[c.best] = 1.0f;
    const TensorModel::Answer answer = model.Judge(scores, c.target);
    EXPECT_EQ(answer.classIndex, c.best);
    EXPECT_EQ(answer.word, c.word) << c.target << " at " << c.best;
    EXPECT_EQ(answer.correct, c.correct) << c.target << " at " << c.best;
  }
}

TEST(PredefinedCatalogEntries, MatchTheFixedEntriesAndOrder) {
  const auto entries = PredefinedCatalog().GetCatalogs();
  ASSERT_EQ(entries.size(), 340u);
  // An entry's position is the index of its model output, so moving one would give scores to the
  // wrong words. Whole entries are compared, including the repeated bus in 46 and the space before
  // a comma in 22.
  const std::pair<int, std::string_view> fixed[] = {
      {0, "airplane,shark"},
      {7, "apple"},
      {15, "baseball,apple,steak"},
      {22, "bear,goatee,monkey,panda,rhinoceros,sea turtle,toilet,calves ,mask"},
      {46, "bus,bus,firetruck,school bus,train,van,weibo,wechat"},
      {65, "iphone"},
      {74, "cup of coffee,milkshake,trophy,energy drink,cup of tea,bowl of soup"},
      {254, "sheep,camel,cow"},
      {339, "zigzag"},
  };
  for (const auto& [index, entry] : fixed) EXPECT_EQ(entries[index], entry) << "entry " << index;
  EXPECT_TRUE(entries[5].starts_with("ant,angel,camel,cannon,")) << entries[5];
  const std::pair<int, std::string_view> names[] = {{221, "pineapple"}, {255, "converse shoe"}, {334, "bottle of wine"},
                                                    {170, "line"},      {275, "square"},        {319, "triangle"}};
  for (const auto& [index, name] : names) EXPECT_EQ(entries[index].substr(0, entries[index].find(',')), name);
  // The first name is the word reported for a wrong guess, so it must not be empty.
  for (const auto& entry : entries) {
    EXPECT_FALSE(entry.empty() || entry.front() == ',');
    EXPECT_TRUE(std::none_of(entry.begin(), entry.end(), [](char c) {
      // The cast matters because isupper is undefined for negative char values.
      return std::isupper(static_cast<unsigned char>(c));
    })) << entry;
  }
}

TEST(PredictClass, EveryClassCanBeTheAnswer) {
  TensorModel model;
  // The order is load, then InitOutput, then predict.
  model.LoadModelData(PixelPickerModel());
  model.InitOutput();
  ASSERT_TRUE(model.HasInterpreter());
  int haptics = 0;
  model.successHaptic = [&] { ++haptics; };
  Answers answers(model);
  const auto entries = PredefinedCatalog().GetCatalogs();
  for (int k = 0; k < PredefinedCatalog::CLASS_COUNT; ++k) {
    // An entry without a comma, such as apple, is taken whole: find gives npos and substr then
    // runs to the end.
    const std::string name(entries[k].substr(0, entries[k].find(',')));
    const engine::Texture image = ImageSelecting(k);
    model.PredictClass(&image, name);
    // The answer arrives before PredictClass returns, exactly one for each call.
    ASSERT_EQ(answers.list.size(), size_t(k) + 1);
    EXPECT_EQ(answers.list.back(), std::make_pair(name, true)) << "class " << k;
  }
  EXPECT_EQ(haptics, PredefinedCatalog::CLASS_COUNT);
  // A wrong guess names the predicted class and gives no haptic pulse.
  const engine::Texture last = ImageSelecting(339);
  // Entry 339 is zigzag and does not contain apple, so the guess is wrong and the pulse count
  // stays where it was.
  model.PredictClass(&last, "Apple");
  EXPECT_EQ(answers.list.back(), std::make_pair(std::string("zigzag"), false));
  EXPECT_EQ(haptics, PredefinedCatalog::CLASS_COUNT);
}

TEST(PredictClass, NoImageOrNoNetworkGivesNoAnswer) {
  TensorModel model;
  Answers answers(model);
  const engine::Texture image = ImageSelecting(7);
  // Both this call and the prediction after it must cope with having no network.
  model.InitOutput();
  model.PredictClass(&image, "apple");  // nothing loaded
  model.LoadModelData(PixelPickerModel());
  // A null image gives no answer even with a network loaded.
  model.PredictClass(nullptr, "apple");
  EXPECT_TRUE(answers.list.empty());
  // Ending the game drops the interpreter, so the prediction below is again one without a network.
  model.EndGame();
  EXPECT_FALSE(model.HasInterpreter());
  model.PredictClass(&image, "apple");
  EXPECT_TRUE(answers.list.empty());
}

TEST(LoadModel, UnusableModelsAreLoggedAndLeaveNoInterpreter) {
  std::vector<uint8_t> reshapeOnly;
  {
    // Input [1, 64, 64, 1] reshaped to a fixed shape: fine as it is, but the output is not 340 scores.
    nn_test::ModelBuilder b;
    const int x = b.Tensor("image", {1, N, N, 1});
    const int y = b.Tensor("flat", {1, N * N});
    // The output holds 4096 values where the catalogue has 340 classes.
    b.Reshape(x, y, {1, N * N});
    reshapeOnly = b.Finish({x}, {y});
  }
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string logged;
  };
  const Case cases[] = {
      {"empty", {}, "Failed to create TensorFlowLite Model"},
      {"garbage", std::vector<uint8_t>(500, 0x5a), "Failed to create TensorFlowLite Model"},
  };
  for (const Case& c : cases) {
    // Declared before the model, so it is already listening when loading fails and outlives the
    // model.
    ErrorLog log;
    TensorModel model;
    model.LoadModelData(c.bytes);
    EXPECT_FALSE(model.HasInterpreter()) << c.name;
    EXPECT_NE(log.Lines().find(c.logged), std::string::npos) << c.name << ": " << log.Lines();
  }

  // A model with the wrong number of outputs loads, but each prediction fails and is abandoned.
  ErrorLog log;
  TensorModel model;
  Answers answers(model);
  model.LoadModelData(reshapeOnly);
  model.InitOutput();
  // The network is valid in itself, so the wrong output size does not show at loading, only when
  // predicting.
  ASSERT_TRUE(model.HasInterpreter());
  const engine::Texture image = BlankImage();
  model.PredictClass(&image, "apple");
  // A failed prediction must stay silent rather than be reported as a wrong guess.
  EXPECT_TRUE(answers.list.empty());
  EXPECT_NE(log.Lines().find("TensorFlowLite operation failed."), std::string::npos) << log.Lines();
}

TEST(LoadModel, MissingPackagedFileIsLogged) {
  ErrorLog log;
  TensorModel model;
  model.LoadModel("models/no_such_model");
  EXPECT_FALSE(model.HasInterpreter());
  // A missing file gives the same message as unusable bytes.
  EXPECT_NE(log.Lines().find("Failed to create TensorFlowLite Model"), std::string::npos) << log.Lines();
}

TEST(LoadModel, ShippedModelLoadsOnAwake) {
  TensorModel model;
  // Awake alone makes the model ready: neither LoadModel nor InitOutput is called here before
  // predicting.
  model.Awake();
  ASSERT_TRUE(model.HasInterpreter());
  Answers answers(model);
  const engine::Texture image = BlankImage();
  model.PredictClass(&image, "apple");
  // Even a blank drawing gets an answer. Its word is left unchecked because it depends on the
  // shipped weights.
  ASSERT_EQ(answers.list.size(), 1u);
  EXPECT_EQ(model.Output().size(), 340u);
}

// A level's packaged model is kept at its end and taken by the next level
// that loads the same file: the second load works even with the file gone.
// A component that never ends its game keeps nothing behind.
TEST(LoadModel, APackagedModelIsKeptForTheNextLevel) {
  // The package path is process-wide, so the old one is kept to be put back at the end.
  const std::filesystem::path previous = engine::PackageDataPath();
  const std::filesystem::path package = std::filesystem::temp_directory_path() / "dg_kept_model_test";
  std::filesystem::create_directories(package / "models");
  {
    const std::vector<uint8_t> bytes = PixelPickerModel();
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before any load.
    std::ofstream(package / "models" / "picker", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  engine::SetPackageDataPath(package);
  const engine::Texture image = ImageSelecting(7);
  const std::string seven(
      PredefinedCatalog().GetCatalogs()[7].substr(0, PredefinedCatalog().GetCatalogs()[7].find(',')));
  {
    TensorModel first;
    first.LoadModel("models/picker");
    first.InitOutput();
    ASSERT_TRUE(first.HasInterpreter());
    // This call is what keeps the interpreter for a later level; destroying the component does
    // not.
    first.EndGame();
    EXPECT_FALSE(first.HasInterpreter());
  }
  // With the file gone, the next load can succeed only through the kept interpreter.
  std::filesystem::remove(package / "models" / "picker");
  {
    TensorModel second;
    Answers answers(second);
    second.LoadModel("models/picker");
    second.InitOutput();
    ASSERT_TRUE(second.HasInterpreter()) << "the first level's interpreter is taken";
    second.PredictClass(&image, seven);
    ASSERT_EQ(answers.list.size(), 1u);
    EXPECT_EQ(answers.list.back(), std::make_pair(seven, true));
  }  // destroyed without EndGame: nothing is kept
  {
    ErrorLog log;
    // The second model took the kept interpreter and did not hand it back, so this load needs the
    // file and fails.
    TensorModel third;
    third.LoadModel("models/picker");
    EXPECT_FALSE(third.HasInterpreter());
  }
  // Restored before the folder is deleted, so the path does not point at a missing folder.
  engine::SetPackageDataPath(previous);
  std::filesystem::remove_all(package);
}

// The model prepared on a worker at start-up is what the first level takes:
// that level loads it even with the file gone, and a failed preparation is
// logged when the level asks for the model.
TEST(LoadModel, TheFirstLevelTakesTheModelPreparedInTheBackground) {
  const std::filesystem::path previous = engine::PackageDataPath();
  const std::filesystem::path package = std::filesystem::temp_directory_path() / "dg_prepared_model_test";
  std::filesystem::create_directories(package / "models");
  const auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(package / "models" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  write("prepared", PixelPickerModel());
  // Three bytes are no usable model, so preparing this file fails on the worker.
  write("broken", {1, 2, 3});
  engine::SetPackageDataPath(package);
  {
    TensorModel::PrepareInBackground("models/prepared");
    // Without this wait the file could be removed while the worker still has to read it.
    TensorModel::WaitForBackgroundPreparation();
    std::filesystem::remove(package / "models" / "prepared");
    TensorModel level;
    // The name must be the one given to the preparation, since the file itself can no longer be
    // read.
    level.LoadModel("models/prepared");
    EXPECT_TRUE(level.HasInterpreter()) << "built before the file went";
  }
  {
    ErrorLog log;
    TensorModel::PrepareInBackground("models/broken");
    TensorModel::WaitForBackgroundPreparation();
    // The failure is held back until a level asks for the model, and the check after LoadModel
    // below finds it in the log.
    EXPECT_EQ(log.Lines(), "") << "nothing is logged from the worker";
    TensorModel level;
    level.LoadModel("models/broken");
    EXPECT_FALSE(level.HasInterpreter());
    EXPECT_NE(log.Lines().find("Failed to create TensorFlowLite Model"), std::string::npos) << log.Lines();
  }
  engine::SetPackageDataPath(previous);
  std::filesystem::remove_all(package);
}

}  // namespace
