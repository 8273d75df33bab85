#pragma once
// The decimal and thousands separators of the user's regional settings.

#include <QLocale>

#include "platform/number_text.h"

namespace zelta::qt {

// The first character of each of the locale's separators; a full stop when the decimal separator cannot be
// read, no thousands character when that setting is empty.
NumberSeparators SeparatorsOf(const QLocale& locale);

// The separators the system's regional settings give now (QLocale::system()).
NumberSeparators ReadSystemSeparators();

}  // namespace zelta::qt
