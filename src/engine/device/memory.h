#pragma once

namespace hx {

// Hands freed memory back to the system. It may take a moment, so it belongs behind a curtain.
void ReleaseUnusedMemory();

}  // namespace hx
