# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# The order of CI's parts, for .ci/run, which runs them three at a time
# (make -k -j3 --output-sync=target -f .ci/parts.mk PARTS=... STATE=DIR),
# with the progress lines' output open and the run's start in its
# environment.
# Much of a part is waiting (on the archive, on a desktop), which another
# fills; three lanes, each lane's parts one after another, keep the work at
# what two cores take. A part follows only those named in PARTS, and one
# whose part before it failed does not run.
PARTS ?= suite tools sanitize debian13 debian14 lint fresh12 fresh13
named = $(filter $(1),$(PARTS))

.PHONY: all $(PARTS)
all: $(PARTS)

# suite, tools, sanitize
tools: | $(call named,suite)
sanitize: | $(call named,tools)
# debian13, debian14, lint: the lint compiles against the Debian 13 and 14
# builds; and not beside the suite or the tools' tests, which build in its
# folder and install what they need with the same apt.
debian14: | $(call named,debian13)
lint: | $(call named,debian13 debian14 suite tools)
# fresh12, fresh13
fresh13: | $(call named,fresh12)

# The part's output, in one piece once it ends.
$(PARTS):
	@status=0; PARTS="$(PARTS)" .ci/part $@ "$(STATE)" || status=$$?; cat "$(STATE)/$@.log"; exit $$status
