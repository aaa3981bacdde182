// An extension without commands of its own.
extern "C" __attribute__((visibility("default"))) int notACommandFactory() {
    return 0;
}
