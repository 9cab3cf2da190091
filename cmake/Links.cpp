// The program of a layer of the game with the layers below it, which is never run: it only has to link, which it
// cannot when the layer calls into one above it.
int main() {
    return 0;
}
