// What axe-core finds on a page that would stop, or badly slow, a person
// relying on a screen reader or a keyboard: its serious and critical findings.

import { AxeBuilder } from '@axe-core/playwright';

export async function seriousViolations(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
}
