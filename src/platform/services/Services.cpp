/*
 * One function-local instance, created on first use, serves all callers.
 */
#include "platform/services/Services.h"

namespace tw {

Services& Services::Get() {
    static Services services;
    return services;
}

}  // namespace tw
