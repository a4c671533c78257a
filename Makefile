# Orvanta Mail: `make run` opens the client against the local mail service, `make test` runs
# every suite. Both install what they need first (scripts/bootstrap).
SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c
JOBS ?= $(shell nproc)
SERVICE_PORT ?= 8731
# Development builds take their updates from a local update server on loopback, signed with the test
# key (tests/updater/keys); release builds keep the configured origin and key (scripts/release).
UPDATE_PORT ?= $(shell echo $$(( $(SERVICE_PORT) + 1000 )))
TEST_UPDATE_KEY := $(shell base64 -w0 tests/updater/keys/test-update-key.pub)
DEV_SETTINGS := -DORVANTA_DEVELOPMENT=ON -DORVANTA_SERVICE_ORIGIN=http://127.0.0.1:$(SERVICE_PORT) \
  -DORVANTA_UPDATE_ORIGIN=http://127.0.0.1:$(UPDATE_PORT) -DORVANTA_UPDATE_PUBKEY=$(TEST_UPDATE_KEY)
# The release the real-window update test installs over the development build.
NEXT_VERSION := 1.0.3
CMAKE_CONFIGURE := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
# Display and session bus for the tests that open real windows.
IN_DESKTOP := xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session --

export CCACHE_DIR := $(CURDIR)/.cache/ccache

.PHONY: bootstrap build build-program build-next run run-fresh test test-format test-native test-sanitizers test-tsan test-fuzz test-node test-ui test-e2e fuzz bench bench-compositing bench-peer clean

bootstrap:
	@scripts/bootstrap

build: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build $(DEV_SETTINGS) >/dev/null
	cmake --build build -j $(JOBS)

# The program alone, the interface in it, into the same folder: the test programs and benches wait
# for `make build` or `make test`.
build-program: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build $(DEV_SETTINGS) >/dev/null
	cmake --build build -j $(JOBS) --target orvanta-mail

# The same program as `build`, one version on: what the update test serves.
build-next: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build-next $(DEV_SETTINGS) -DORVANTA_VERSION=$(NEXT_VERSION) -DBUILD_TESTING=OFF >/dev/null
	cmake --build build-next -j $(JOBS) --target orvanta-mail

# The stand-in runs in a process group of its own (npx, tsx and the server under them), and the whole
# group ends when the program does, however it ends: closed, crashed, or the run interrupted. It keeps
# its mailboxes, sessions and settings in SERVICE_DATA_DIR between runs, so the program stays signed
# in; `make run-fresh` starts it from the sample data again. Tests never pass a data folder.
SERVICE_DATA_DIR ?= $(CURDIR)/.cache/local-mail-service
run: build-program
	@if curl -s -o /dev/null http://127.0.0.1:$(SERVICE_PORT)/; then \
	  echo "something already listens on port $(SERVICE_PORT); stop it first, or choose another: make run SERVICE_PORT=8741" >&2; exit 1; fi; \
	setsid npx tsx tools/local-mail-service/main.ts --port $(SERVICE_PORT) --data-dir "$(SERVICE_DATA_DIR)" $(SERVICE_FRESH) & service=$$!; \
	trap 'kill -TERM -- -$$service 2>/dev/null; wait $$service 2>/dev/null || true' EXIT; \
	trap 'exit 130' INT TERM HUP; \
	until curl -s -o /dev/null http://127.0.0.1:$(SERVICE_PORT)/; do \
	  kill -0 $$service 2>/dev/null || { echo "the local mail service did not start" >&2; exit 1; }; \
	  sleep 0.2; done; \
	build/orvanta-mail

run-fresh:
	@$(MAKE) --no-print-directory run SERVICE_FRESH=--fresh

test: bootstrap
	$(MAKE) --no-print-directory test-format test-native test-sanitizers test-tsan test-fuzz test-node test-ui test-e2e

# The formatting: Prettier for the TypeScript, scripts and styles, clang-format for the C++.
test-format:
	npm run --silent format:check
	git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run -Werror

test-native: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The native libraries and their tests under AddressSanitizer + UndefinedBehaviorSanitizer.
test-sanitizers:
	$(CMAKE_CONFIGURE) -S . -B build-asan -DORVANTA_BUILD_PROGRAM=OFF -DORVANTA_SANITIZE=ON $(DEV_SETTINGS) >/dev/null
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) --label-exclude slow

# The native tests under ThreadSanitizer: the watcher and the page HTTP client run threads.
test-tsan:
	$(CMAKE_CONFIGURE) -S . -B build-tsan -DORVANTA_BUILD_PROGRAM=OFF -DORVANTA_TSAN=ON $(DEV_SETTINGS) >/dev/null
	cmake --build build-tsan -j $(JOBS)
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS) --label-exclude slow

# The fuzz targets of tests/fuzz (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer), each
# for FUZZ_SECONDS, FUZZ_JOBS at once. Their corpora also run as ordinary tests in every build above.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(JOBS)
fuzz: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON \
	  -DBUILD_TESTING=OFF -DORVANTA_BUILD_PROGRAM=OFF $(DEV_SETTINGS) >/dev/null
	cmake --build build-fuzz -j $(JOBS)
	tests/fuzz/run_targets build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# A bounded fuzz run, where clang is installed.
test-fuzz:
	@if command -v clang++ >/dev/null; then $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30; \
	else echo "test-fuzz: no clang++, the fuzz targets ran only as corpus replays"; fi

test-node:
	node --test tools/embed-assets/ src/shell/gtk/page_scripts/
	npm run --silent test:mail-service
	npx tsc -p bench/tsconfig.json --noEmit
	node --import tsx --test $(wildcard bench/*/*.test.ts bench/*/*.test.mjs)

test-ui:
	npm run --silent typecheck
	npm run --silent test:ui

test-e2e: build build-next
	npm run --silent test:e2e:chromium
	$(IN_DESKTOP) node --import tsx e2e/webkit/run-files.ts e2e/webkit/*.test.ts

# Benchmarks: ratios and counts (docs/benchmarks.md says what each measures), against the stand-in on
# the port the program is built for; the load average at the start and the end tells how busy the
# machine was. Each bench prints the compositing policy in effect.
IN_BENCH := $(IN_DESKTOP) env ORVANTA_SERVICE_PORT=$(SERVICE_PORT)
bench: build
	@echo "load average at the start: $$(uptime)"
	$(IN_BENCH) node bench/startup/run.mjs build/orvanta-mail build/bench/bare-webview 7
	$(IN_BENCH) node --import tsx bench/startup/sign-in-paint.ts build/orvanta-mail build/bench/bare-webview 7
	$(IN_BENCH) node --import tsx bench/mail-view/inbox-start.ts build/orvanta-mail build/bench/bare-webview 5
	$(IN_DESKTOP) node bench/paint/shadow-repaint.mjs build/bench/shadow-repaint 3
	$(IN_BENCH) node --import tsx bench/mail-view/churn.ts build/orvanta-mail 400
	$(IN_BENCH) node --import tsx bench/composer/typing.ts build/orvanta-mail 40 7
	build/bench/watcher/watcher_bench
	$(IN_BENCH) node --import tsx bench/reader/open-messages.ts build/orvanta-mail 15
	$(IN_BENCH) node --import tsx bench/host/bridge-crossings.ts build/orvanta-mail 5
	$(IN_BENCH) node --import tsx bench/desktop/notification-click.ts build/orvanta-mail 5 1000
	$(IN_BENCH) node --import tsx bench/mail-view/idle-cpu.ts build/orvanta-mail 60 3
	npx vitest run --config bench/message-list/vite.config.ts
	@echo "load average at the end: $$(uptime)"

# The program under each compositing policy: scrolling, typing, a dialog's backdrop, the cached
# inbox start (3 starts, 40 keystrokes, 10 dialog openings per policy).
bench-compositing: build
	@echo "load average at the start: $$(uptime)"
	$(IN_BENCH) node --import tsx bench/compositing/compare.ts build/orvanta-mail 3 40 10
	@echo "load average at the end: $$(uptime)"

# Our program beside a native peer on the same inbox: Debian's Geary reading it from Dovecot on
# loopback (bench/peer), 5 alternating rounds, 30 s idle stretches. Only this target installs the two.
bench-peer: build-program
	scripts/bootstrap --bench-peer
	$(IN_BENCH) node --import tsx bench/peer/side-by-side.ts build/orvanta-mail 5 30

clean:
	rm -rf build build-asan build-tsan build-fuzz
