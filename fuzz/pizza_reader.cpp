// A kept pizza's record of any bytes: read as the album reads it at start-up. A record that is
// taken stays inside the bounds the reader promises, and what it writes reads back to the same
// text (the writer keeps three decimals, so the first write may round what was read).
#include <cstdint>
#include <string>

#include "engine/PizzaRecordCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using pw::PizzaRecordCodec;
    const std::string text(reinterpret_cast<const char*>(data), size);
    pw::PizzaRecord pizza;
    std::string why;
    if (!PizzaRecordCodec::parse(text, pizza, why)) {
        if (why.empty()) __builtin_trap();  // every refusal says why
        return 0;
    }
    if (text.size() > PizzaRecordCodec::kMaxBytes || pizza.parts.empty() ||
        pizza.parts.size() > PizzaRecordCodec::kMaxParts ||
        pizza.looks.size() > PizzaRecordCodec::kMaxLooks)
        __builtin_trap();
    for (const pw::PizzaPart& p : pizza.parts)
        if (p.look < 0 || size_t(p.look) >= pizza.looks.size()) __builtin_trap();
    for (const pw::PizzaLook& l : pizza.looks)
        if (!PizzaRecordCodec::plainPicture(l.picture)) __builtin_trap();
    pw::PizzaRecord again;
    const std::string written = PizzaRecordCodec::format(pizza);
    if (!PizzaRecordCodec::parse(written, again, why) || PizzaRecordCodec::format(again) != written)
        __builtin_trap();
    return 0;
}
