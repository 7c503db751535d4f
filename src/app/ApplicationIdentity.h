#pragma once

// Sets the names under which the settings, the cache location and the version check work.
// Called on the application object before anything uses them.
void setApplicationIdentity();
