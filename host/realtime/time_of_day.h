#pragma once
// The local time of day of a real-time host.

namespace host {

// Seconds since local midnight, to the nanosecond the system gives.
double LocalTimeOfDaySeconds();

}  // namespace host
