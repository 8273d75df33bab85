/*
 * Converts a locale's decimal point and group separator to standard strings and hands both to
 * SeparatorsFrom; the system locale's separators are read the same way.
 */
#include "platform/qt/separators_qt.h"

#include "platform/qt/text_qt.h"

namespace zelta::qt {

NumberSeparators SeparatorsOf(const QLocale& locale) {
    return SeparatorsFrom(ToStdString(locale.decimalPoint()), ToStdString(locale.groupSeparator()));
}

NumberSeparators ReadSystemSeparators() {
    return SeparatorsOf(QLocale::system());
}

}  // namespace zelta::qt
