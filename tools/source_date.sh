# Sourced by the packing scripts: SOURCE_DATE_EPOCH, the time every packed file
# is dated by, so that the same source makes the same bytes. Given, or the
# commit's date, or (outside a checkout) the first day a zip can hold.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=315532800
fi
export SOURCE_DATE_EPOCH
