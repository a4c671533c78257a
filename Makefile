# Orvanta Mail: `make run` opens the client against the local mail service, `make test` runs
# every suite. Both install what they need first (scripts/bootstrap).
SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c
JOBS ?= $(shell nproc)
SERVICE_PORT ?= 8731
DEV_SETTINGS := -DORVANTA_DEVELOPMENT=ON -DORVANTA_SERVICE_ORIGIN=http://127.0.0.1:$(SERVICE_PORT)
CMAKE_CONFIGURE := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
# Display and session bus for the tests that open real windows.
IN_DESKTOP := xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session --

export CCACHE_DIR := $(CURDIR)/.cache/ccache

.PHONY: bootstrap build run test test-native test-sanitizers test-tsan test-node test-ui test-e2e bench clean

bootstrap:
	@scripts/bootstrap

build: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build $(DEV_SETTINGS) >/dev/null
	cmake --build build -j $(JOBS)

run: build
	@npx tsx tools/local-mail-service/main.ts --port $(SERVICE_PORT) & service=$$!; \
	trap 'kill $$service 2>/dev/null' EXIT; \
	until curl -s -o /dev/null http://127.0.0.1:$(SERVICE_PORT)/; do sleep 0.2; done; \
	build/orvanta-mail

test: bootstrap
	$(MAKE) --no-print-directory test-native test-sanitizers test-tsan test-node test-ui test-e2e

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

test-node:
	node --test tools/embed-assets/ src/shell/gtk/page_scripts/
	npm run --silent test:mail-service

test-ui:
	npm run --silent typecheck
	npm run --silent test:ui

test-e2e: build
	npm run --silent test:e2e:chromium
	$(IN_DESKTOP) node --import tsx --test --test-concurrency=1 e2e/webkit/*.test.ts

# Benchmarks: ratios and counts (see the README for what each measures).
bench: build
	$(IN_DESKTOP) node bench/startup/run.mjs build/orvanta-mail build/bench/bare-webview 7
	$(IN_DESKTOP) node --import tsx bench/startup/sign-in-paint.ts build/orvanta-mail build/bench/bare-webview 7
	$(IN_DESKTOP) node --import tsx bench/mail-view/inbox-start.ts build/orvanta-mail build/bench/bare-webview 5
	$(IN_DESKTOP) node --import tsx bench/mail-view/churn.ts build/orvanta-mail 400
	ORVANTA_SERVICE_PORT=$(SERVICE_PORT) $(IN_DESKTOP) node --import tsx bench/composer/typing.ts build/orvanta-mail 40 7
	build/bench/watcher/watcher_bench
	$(IN_DESKTOP) env ORVANTA_SERVICE_PORT=$(SERVICE_PORT) node --import tsx bench/reader/open-messages.ts build/orvanta-mail 15
	$(IN_DESKTOP) env ORVANTA_SERVICE_PORT=$(SERVICE_PORT) node --import tsx bench/desktop/notification-click.ts build/orvanta-mail 5 1000
	npx vitest run --config bench/message-list/vite.config.ts

clean:
	rm -rf build build-asan build-tsan
