#pragma once
// Whether the pointer is over an interface element that catches it (hidden
// panels are not found), in the scene of the drag detector.
namespace tw {

class ClickDetector {
public:
    static bool IsPointerOverUIObject();
};

}  // namespace tw
