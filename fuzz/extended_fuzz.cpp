// The software extended number against the x87 on operands the fuzzer steers: every operation, widening and
// narrowing must give the x87's bits. The input is read as 64-bit words that pick the operand classes and
// fill the mantissas, as the differential test's random words do.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/core/extended_differential.h"

namespace {

// The fuzzer's bytes as words, zeros once they run out.
class InputWords {
public:
    InputWords(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t operator()() {
        std::uint64_t word = 0;
        const std::size_t take = size_ - at_ < sizeof word ? size_ - at_ : sizeof word;
        std::memcpy(&word, data_ + at_, take);
        at_ += take;
        return word;
    }
    bool Exhausted() const { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelta::differential;
    InputWords words(data, size);
    Steered<InputWords> source(words);
    Tally tally;
    while (!words.Exhausted()) {
        RunOne(static_cast<Kind>(words() % kKindCount), source, tally);
    }
    for (const std::uint64_t disagreements : tally.disagreements) {
        if (disagreements != 0) {
            std::abort();  // the disagreement is printed above
        }
    }
    return 0;
}
