// A kept pizza as text, and back. One record is a few hundred bytes of lines, each ending in a
// newline:
//
//   pizza 1                       the form's version
//   number 17                     1 and up; newer pizzas have higher numbers
//   dish 2                        the dish kind, 0 to kMaxKind
//   shape 1                       the dough shape, 0 to kMaxKind
//   sauce 1                       0 or 1
//   cheese 1                      0 or 1
//   look sprites/x.svg ffffffff 5 a picture, its colour (rrggbbaa) and its drawing order
//   part 0 -0.51 0.23 -12 0.56    a look's index, where (x y), turn in degrees, scale
//   end
//
// The reader is as strict as the scene loader: every line in that order, nothing missing,
// nothing after "end", every number whole and inside its range, every picture a plain path
// inside the assets folder, and the whole record no longer than kMaxBytes. It never reads past what
// it was given, so a record of garbage, one cut short or one of any size costs one fault.
#pragma once

#include <cstddef>
#include <string>

#include "platform/album.h"

namespace pw {

class PizzaRecordCodec {
public:
    static constexpr size_t kMaxBytes = 4096;
    static constexpr size_t kMaxLooks = 16;
    static constexpr size_t kMaxParts = 64;
    static constexpr size_t kMaxPictureChars = 120;
    static constexpr int kMaxKind = 15;
    static constexpr float kMaxPlace = 20;  // dish units from the middle
    static constexpr float kMaxScale = 20;

    static std::string format(const PizzaRecord& pizza);
    // False with `why` ("line 4: the dish kind is not a whole number from 0 to 15") when the
    // text is not a record; `out` is then left as it was.
    static bool parse(const std::string& text, PizzaRecord& out, std::string& why);
    // Whether `picture` may name one of the game's pictures: a path inside the assets folder of
    // letters, digits, '_', '-', '.' and '/', ending in ".svg", with no "..", no leading '/'
    // and no empty folder name.
    static bool plainPicture(const std::string& picture);
};

}  // namespace pw
