#pragma once
// Values the floor reads from systems that arrive later (boosters, rewarded
// videos, prestige, elite store, tutorial). Until a system exists its value is
// neutral; each value has one function here so the system replaces one place.

namespace tw {

// Step of the first-time tutorial; -2 means finished.
inline int TutorialStartStep() { return -2; }

}  // namespace tw
