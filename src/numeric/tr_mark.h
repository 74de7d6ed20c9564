#pragma once

// Texts of the calculations that the user reads (the names of faults, their
// hints) stay in Chinese here, where no Qt is; the windows translate them at
// their edge with QCoreApplication::translate(context, text). The mark tells
// lupdate where they are (scripts/update-translations passes
// -tr-function-alias QT_TRANSLATE_NOOP+=VANTRELO_TR) and is the text itself.
#define VANTRELO_TR(context, text) text
