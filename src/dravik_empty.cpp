// The system library starts empty; its subsystem folders fill it.
