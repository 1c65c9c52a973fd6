/*
 * The reader lives in a function-local static, so it is constructed on first use, even when
 * SetDialoguePictures is called during static initialisation.
 */
#include "frame/views/DialoguePictures.h"

#include <utility>

namespace game {
namespace {

DialoguePicturesReader& Reader() {
  static DialoguePicturesReader reader;
  return reader;
}

}  // namespace

void SetDialoguePictures(DialoguePicturesReader reader) { Reader() = std::move(reader); }

std::vector<std::string> DialoguePictures(const std::string& resource) {
  const DialoguePicturesReader& reader = Reader();
  return reader ? reader(resource) : std::vector<std::string>{};
}

}  // namespace game
