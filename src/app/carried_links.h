#pragma once

// The one table of carried values: which box of the tuning and operation
// windows carries what from which window (forms/carried_values.h).

namespace vantrelo {

// Sets the table and the window titles its marks name; once at start-up.
void InstallCarriedLinks();

}  // namespace vantrelo
