/*
 * Abstract sink for game events: callers pass a text id with a number or a status, and the
 * implementing class decides where they go.
 */
#pragma once
#include <string>

namespace tw {

// Design and progression events, e.g. DesignEvent("Prestige:3").
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& eventId, double value = 0.0) = 0;
    enum class Progression { Start, Complete, Fail };
    virtual void ProgressionEvent(Progression status, const std::string& progression) = 0;
};

}  // namespace tw
