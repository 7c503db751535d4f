#pragma once

// Hands the memory a large step has freed back to the system. glibc keeps freed memory in the
// arena of the thread that allocated it, and the next step, on another thread of the pool,
// allocates from an arena of its own: without this the process holds both steps' peaks at once.
// Other allocators need no help.
void returnFreedMemory();
