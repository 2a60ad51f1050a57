#pragma once

#include <nlohmann/json_fwd.hpp>

namespace hx::lab {

class StageDriver;

// Adds the answer of the `state` command: where the flow stands and, while there is a stage, all of its board.
void DescribeGame(StageDriver& driver, nlohmann::ordered_json& reply);

}  // namespace hx::lab
