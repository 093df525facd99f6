#include "core/numeric/SystemErrorText.h"

#include <locale.h>

#include <cstring>

namespace dravelin {

std::string systemErrorText(int error)
{
    // One C locale for the whole process, made on first use; newlocale is
    // thread-safe and the locale is never freed, as it is needed to the end.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (cLocale == static_cast<locale_t>(nullptr)) {
        char buffer[256];
        // The GNU strerror_r, which returns the text (perhaps not in buffer).
        return ::strerror_r(error, buffer, sizeof buffer);
    }
    return ::strerror_l(error, cLocale);
}

} // namespace dravelin
