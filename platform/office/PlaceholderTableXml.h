#pragma once
#include "platform/office/DocxPlaceholders.h"

namespace platform {

// The table as a w:tbl element written with the part's prefix for the WordprocessingML vocabulary, as wide
// as the text (widthTwips) and its columns alike. runProperties: the w:rPr element of the run whose look the
// cells take, as it stands in the part (empty for none); the first row gets it in bold.
QString PlaceholderTableXml(const PlaceholderTable& table, const QString& prefix, const QString& runProperties,
                            int widthTwips);

// Text as XML character data: markup characters escaped, control characters (no XML characters) left out.
QString EscapedXmlText(const QString& text);

} // namespace platform
