#pragma once

// Memory the program freed goes back to the system. The allocator keeps what large work
// freed (lists read whole, a page written) for its next needs, which may never come on
// that thread or in that arena; a caller that knows such work is over gives it back.
// Owns nothing; touches only the C allocator.
void RendreMemoireLibre();
