/*
 * Creates an engine and runs one frame, with nothing else.
 */
#include "engine/core/Engine.h"

int main() {
    engine::Engine engine;
    engine.RunFrame(0);
}
