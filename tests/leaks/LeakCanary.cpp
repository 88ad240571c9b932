// Leaks on purpose. The leak check must fail on this program; if it ever
// passes, the check has stopped catching leaks in ours as well.

namespace {

// Through a volatile pointer so that no optimiser drops the allocation.
int* volatile lost = nullptr;

}  // namespace

int main() {
    lost = new int[10];
    lost = nullptr;
    return 0;
}
