#pragma once
// Rows and a resistance text as the chain calculation asks for them: the chain page's way of turning its
// texts into the calculation's inputs, shared by every rule that works out chains over rows (the chain list,
// the design answers), so that each reports a bad text, a negative value or an arithmetic fault the same way.

#include <optional>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/errors.h"
#include "pages/chain_list.h"
#include "pages/number.h"
#include "pages/outcome.h"

namespace zelta::pages {

// Raised by the source for a negative resistance or segment length, when the calculation asks for it: errors
// of values asked for earlier are still reported first, and the calculation ends with the input error.
struct NegativeInput {
    Cause cause;
};

// The rows (row k is rows[k - 1]) and the resistance text as a source of the chain calculation. Each text is
// converted and each kind looked up once, when first asked for, and given again in later passes: the texts
// and the separators do not change while the source lives, so a value given again is what a fresh conversion
// would give, and a length pasted at a field's full 32 767 characters is not read again in each of up to
// 2 401 passes for each of 100 rows. While a request is being answered the source knows which field it is
// working on, so an error raised then names it. The rows, the text and the separators must outlive it.
class RowSource final : public ChainSource {
public:
    RowSource(const std::vector<ChainRow>& rows, std::string_view resistance,
              const NumberSeparators& separators)
        : rows_(rows),
          resistanceText_(resistance),
          separators_(separators),
          lengths_(rows.size()),
          kinds_(rows.size()) {}

    Number Resistance() override;
    Number Length(int row) override;
    TSensorKind Kind(int row) override;

    // The field being converted or looked up when an error was raised; none when the error was the
    // arithmetic's.
    Cause Working() const { return working_; }

private:
    Number Converted(std::string_view text, Field field, int index);

    const std::vector<ChainRow>& rows_;
    std::string_view resistanceText_;
    const NumberSeparators& separators_;
    Cause working_;
    std::optional<Number> resistance_;
    std::vector<std::optional<Number>> lengths_;     // by row - 1
    std::vector<std::optional<TSensorKind>> kinds_;  // by row - 1
};

// Runs work(), which asks the source; an error raised meanwhile ends it with the outcome the chain page shows
// for it: the input error for a negative value, the error's message naming the field that failed to convert
// or the arithmetic. Nothing when work() ran to its end.
template <class Work>
std::optional<Outcome> FailureOf(const RowSource& source, Work&& work) {
    try {
        work();
    } catch (const NegativeInput& negative) {
        return InputError(negative.cause);
    } catch (const Exception& error) {
        return ErrorOutcome(error, source.Working());
    }
    return std::nullopt;
}

}  // namespace zelta::pages
