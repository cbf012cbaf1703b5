#pragma once
// The engine's texts (UTF-8 in a std::string_view) as Qt's strings.

#include <QString>
#include <string_view>

namespace trix {

inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace trix
