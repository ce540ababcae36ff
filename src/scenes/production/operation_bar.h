#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/rules/planting.h"
#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// The operations of a method in the order in which they first fall due.
std::vector<Operation> operations_of(PlantingMethod method);
Words operation_name(Operation operation);
/// About its centre.
std::string operation_art(Operation operation);

/// The large buttons of the planting, in the order of the work. Its position is its centre.
class OperationBar final : public Node {
public:
    OperationBar(const Place& place, PlantingFigures figures);

    /// The buttons act as they go down, so that a quick finger that slides off loses nothing.
    void arm(const std::function<void(Operation)>& pressed);
    /// Shows a press of the demonstration, with a hand.
    void demonstrate(Operation operation);
    void shake(Operation operation);

private:
    std::map<Operation, Node*> buttons_;
    Picture& hand_;
};

}  // namespace tefo
