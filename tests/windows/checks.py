"""The Windows tests' report: a line for each check, ok or FAIL, and how many
failed; `passed` and `failed` are read at the end."""
passed = failed = 0


def check(name, ok):
    global passed, failed
    passed += bool(ok)
    failed += not ok
    print(("ok - " if ok else "FAIL - ") + name, flush=True)
