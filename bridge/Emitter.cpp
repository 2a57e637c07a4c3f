/*
 * Submits `Test` plus one, then waits a second, repeatedly.
 */
#include "bridge/Emitter.h"

void Emitter::Start() { StartCoroutine(CountUp()); }

Task<void> Emitter::CountUp() {
    while (true) {
        Test.Submit(Test.Value() + 1);
        co_await WaitForSeconds(1.0);
    }
}
