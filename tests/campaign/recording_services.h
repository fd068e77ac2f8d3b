// Toolkit services for tests of the core and of the windows: every message
// box and every question is recorded instead of shown, each question is
// answered as the test says, and the application folder is whatever the
// test says. Plain C++, so that the core's tests use it without a toolkit.
// A test may act while a box stands open, as the player could, through
// `while_open`.
#pragma once

#include "toolkit_services.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kestavon::testing {

using RecordedBox = std::pair<std::string, MessageStyle>;          // text, icon
using RecordedQuestion = std::pair<std::string, std::string>;      // question, action

class RecordingServices final : public ToolkitServices {
public:
    explicit RecordingServices(std::string application_folder = "/nonexistent")
        : application_folder_(std::move(application_folder)) {}

    void ShowMessage(const std::string& prompt, MessageStyle style) override {
        boxes.emplace_back(prompt, style);
        if (while_open) while_open();
    }

    bool Confirm(const std::string& question, const std::string& action) override {
        questions.emplace_back(question, action);
        if (while_open) while_open();
        return answer;
    }

    bool Offer(const std::string& question, const std::string& take, const std::string& leave) override {
        offers.push_back({question, take, leave});
        if (while_open) while_open();
        return take_offer;
    }

    std::string ApplicationFolder() const override { return application_folder_; }

    std::vector<RecordedBox> boxes;
    std::vector<RecordedQuestion> questions;
    bool answer = true;  // to every question: its action, or Cancel
    struct RecordedOffer {
        std::string question, take, leave;
    };
    std::vector<RecordedOffer> offers;
    bool take_offer = true;  // to every offer: what it offers, or the other button
    // What happens while each box or question stands open, before it is
    // closed or answered: the player's doings, or the event loop's.
    std::function<void()> while_open;

private:
    std::string application_folder_;
};

}  // namespace kestavon::testing
