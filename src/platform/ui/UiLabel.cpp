/*
 * Keeps the parsed runs together with the text and flag they came from, since both are public
 * fields whose setting gives no signal.
 */
#include "platform/ui/UiLabel.h"

namespace tw {

const std::vector<RichTextRun>& UiLabel::Runs() const {
    if (parsed_ && parsedRich_ == richText && parsedText_ == text) return runs_;
    parsed_ = true;
    parsedRich_ = richText;
    parsedText_ = text;
    runs_ = richText ? ParseRichText(text) : std::vector<RichTextRun>{};
    if (!richText && !text.empty()) runs_.push_back(RichTextRun{text});
    return runs_;
}

}  // namespace tw
