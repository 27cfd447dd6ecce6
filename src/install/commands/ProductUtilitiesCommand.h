#pragma once

#include <functional>
#include <vector>

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The many small steps that the machines of a product session ask for: prompts and their answers, elevation,
/// descriptor files, the deployment lock, clean-up and launch. It keeps no state of its own.
class ProductUtilitiesCommand : public BaseCommand {
public:
    ProductUtilitiesCommand();
    void execute(const Notification& notification) override;

private:
    /// Makes `step` the handler of the name. It takes the body, if the name has one, and then the arguments.
    template <typename Body, typename Step, typename... Arguments>
    void on(NotificationName<Body> name, Step step, Arguments... arguments);

    std::vector<std::function<void(const Notification&)>> steps_;
};

}  // namespace orvane::Pellworth
